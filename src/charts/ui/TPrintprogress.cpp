/*
 * Reports the progress of a print job that runs in the same thread and records a wish to cancel.
 * The job calls open(), then setPosition() repeatedly while polling cancelRequested(), and finally
 * close().
 */
#include "charts/ui/TPrintprogress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

TPrintprogress::TPrintprogress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , m_label(new QLabel(this))
    , m_gauge(new QProgressBar(this)) {
    setWindowTitle(QStringLiteral(" Informacja"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(new QLabel(QStringLiteral("proszę czekać"), this));
    m_gauge->setRange(0, 100);
    layout->addWidget(m_gauge);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("anuluj"));
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // The click just sets a flag. The job goes on until it looks at cancelRequested().
    connect(cancel, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

void TPrintprogress::open(const QString& label) {
    // The window can be used again, so an earlier cancel must not stop the new job.
    m_cancelled = false;
    m_label->setText(label);
    m_gauge->setValue(0);
    show();
    // Without this the window would stay unpainted while the job keeps the event loop busy.
    QCoreApplication::processEvents();
}

void TPrintprogress::setPosition(int percent) {
    m_gauge->setValue(percent);
    QCoreApplication::processEvents();
}

void TPrintprogress::close() {
    hide();
}

} // namespace lomira
