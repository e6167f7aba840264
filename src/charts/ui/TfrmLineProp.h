/*
 * Lets the user edit one line's settings: the constructor takes the starting values and line()
 * returns the controls' current values as a new TLineProp.
 */
#pragma once

#include "charts/RealTypes.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QSpinBox;

namespace lomira {

// A line's colour, width and style.
class TfrmLineProp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLineProp(const TLineProp& line, QWidget* parent = nullptr);
    TLineProp line() const;

private:
    void showColor();

    TColor m_color;
    QPushButton* m_colorButton;
    QSpinBox* m_width;
    QComboBox* m_style;
};

} // namespace lomira
