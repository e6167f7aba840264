/*
 * Shows a frameless splash window centred on the primary screen, with a bar running from 0 to 100.
 * The bar starts at 1, and callers push it on with advance() as start-up proceeds.
 */
#include "app/ui/TfrmStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace lomira {

TfrmStart::TfrmStart(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , PasekStart(new QProgressBar(this)) {
    auto* title = new QLabel(QStringLiteral("LOMIRA c/s"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(28);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(QStringLiteral("Krzywe kalibracyjne i karty kontrolne"), this);
    subtitle->setAlignment(Qt::AlignCenter);

    PasekStart->setRange(0, 100);
    PasekStart->setValue(1);
    PasekStart->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 24);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(24);
    layout->addWidget(PasekStart);
    setStyleSheet(QStringLiteral("TfrmStart { background: #e8f0f8; border: 1px solid #5a7ea6; }"));
    resize(440, 220);
    // The window is resized first, because centring uses its own rectangle.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmStart::advance(int step) {
    // QProgressBar ignores values outside its range, so the sum is capped: 95 plus 10 gives 100
    // instead of leaving the bar at 95.
    PasekStart->setValue(std::min(PasekStart->maximum(), PasekStart->value() + step));
    // Pending events are handled here so the bar repaints during start-up work that does not
    // return to the event loop.
    QCoreApplication::processEvents();
}

int TfrmStart::progress() const {
    return PasekStart->value();
}

} // namespace lomira
