#pragma once

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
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

// Runs `command` and tells whether it showed the modal window of type W, which is
// rejected at once.
template <typename W> bool showsWindow(const std::function<void()>& command) {
    bool shown = false;
    whenModal<W>([&shown](W& window) {
        shown = true;
        window.reject();
    });
    command();
    return shown;
}

// Runs `act` on the modal window of type W that shows after the one open now closes (a
// command's second dialog); gives up, closing what is shown, after about two seconds.
template <typename W> void whenNextModal(std::function<void(W&)> act) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<W*>(modal)) {
            poll->deleteLater();
            poll->stop();
            act(*window);
        } else if (++*tries > 200) {
            poll->deleteLater();
            poll->stop();
            ADD_FAILURE() << "the expected window was not shown";
            if (modal)
                modal->close();
        }
    });
    poll->start(10);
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
