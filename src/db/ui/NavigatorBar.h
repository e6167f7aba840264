#pragma once

#include <QWidget>

namespace lomira {

// The row navigator of the editor lists: moves, save of the edited fields and
// their cancellation.
class NavigatorBar : public QWidget {
    Q_OBJECT

public:
    enum Buttons { WithFirstAndLast, PreviousAndNext };
    enum class Move { First, Previous, Next, Last };

    explicit NavigatorBar(Buttons buttons, QWidget* parent = nullptr);

    // The row a move leads to from the current one, within count rows.
    static int target(Move move, int current, int count);

Q_SIGNALS:
    void moveRequested(lomira::NavigatorBar::Move move);
    void postRequested();
    void cancelRequested();
};

} // namespace lomira
