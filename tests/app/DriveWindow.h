#pragma once

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace lomira::test {

// Runs `act` on the modal window of type W once the command under test shows
// it; a different window is closed so that the test cannot hang.
template <typename W> void whenModal(std::function<void(W&)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<W*>(modal);
        if (!window) {
            ADD_FAILURE() << "the expected window was not shown";
            if (modal)
                modal->close();
            return;
        }
        act(*window);
    });
}

// The command a window offers under `text` (menu item, tool-bar button or
// pop-up entry), as the user reaches it; null when there is none.
inline QAction* actionNamed(const QWidget& window, const QString& text) {
    for (QAction* item : window.findChildren<QAction*>())
        if (item->text() == text)
            return item;
    return nullptr;
}

} // namespace lomira::test
