/*
 * Builds the row of navigation buttons and turns clicks into signals; it keeps no row itself. The
 * page that receives moveRequested calls target with its own current row and count to learn where
 * to go. Saving and cancelling are passed on as plain signals.
 */
#include "db/ui/NavigatorBar.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace lomira {

namespace {

QToolButton* button(const QString& text, const QString& hint, QWidget* parent) {
    auto* made = new QToolButton(parent);
    made->setText(text);
    made->setToolTip(hint);
    return made;
}

} // namespace

NavigatorBar::NavigatorBar(Buttons buttons, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    const auto addMove = [&](const QString& text, const QString& hint, Move move) {
        QToolButton* made = button(text, hint, this);
        // The inner lambda copies move, since it runs on clicks long after the constructor's
        // variables are gone.
        connect(made, &QToolButton::clicked, this, [this, move] { Q_EMIT moveRequested(move); });
        layout->addWidget(made);
    };
    if (buttons == WithFirstAndLast)
        addMove(QStringLiteral("|◀"), QStringLiteral("Pierwszy"), Move::First);
    addMove(QStringLiteral("◀"), QStringLiteral("Poprzedni"), Move::Previous);
    addMove(QStringLiteral("▶"), QStringLiteral("Następny"), Move::Next);
    if (buttons == WithFirstAndLast)
        addMove(QStringLiteral("▶|"), QStringLiteral("Ostatni"), Move::Last);
    QToolButton* post = button(QStringLiteral("✓"), QStringLiteral("Zapisz zmiany"), this);
    QToolButton* cancel = button(QStringLiteral("✗"), QStringLiteral("Anuluj zmiany"), this);
    connect(post, &QToolButton::clicked, this, &NavigatorBar::postRequested);
    connect(cancel, &QToolButton::clicked, this, &NavigatorBar::cancelRequested);
    layout->addWidget(post);
    layout->addWidget(cancel);
}

// Moves stop at the ends instead of wrapping: with 3 rows, Previous from 0 stays at 0 and Next
// from 2 gives min(2, 3) = 2.
int NavigatorBar::target(Move move, int current, int count) {
    if (count <= 0)
        return -1;
    switch (move) {
    case Move::First:
        return 0;
    case Move::Previous:
        return std::max(0, current - 1);
    case Move::Next:
        return std::min(count - 1, current + 1);
    case Move::Last:
        break;
    }
    return count - 1;
}

} // namespace lomira
