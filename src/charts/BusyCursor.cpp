/*
 * Pushes a wait cursor on Qt's override stack and pops it on destruction, so nested objects undo
 * only their own.
 */
#include "charts/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace lomira {

BusyCursor::BusyCursor()
    : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (m_shown)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor() {
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace lomira
