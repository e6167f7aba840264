#pragma once

#include <QWidget>

class QProgressBar;

namespace lomira {

// The splash window shown while the program starts, with its progress bar.
class TfrmStart : public QWidget {
    Q_OBJECT

public:
    explicit TfrmStart(QWidget* parent = nullptr);
    // Moves the progress bar on and lets the window repaint.
    void advance(int step);
    int progress() const;

private:
    QProgressBar* PasekStart;
};

} // namespace lomira
