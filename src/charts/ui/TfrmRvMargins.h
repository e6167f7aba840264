#pragma once

#include <QDialog>
#include <QSizeF>
#include <optional>

class QDoubleSpinBox;
class QLabel;

namespace lomira {

class Prompt;
class TMarginesyQX;

// "Marginesy": edits the four page margins in centimetres, turns negative
// values into 0 and saves them on OK. Shows the sheet of the installed printer.
class TfrmRvMargins : public QDialog {
    Q_OBJECT
public:
    TfrmRvMargins(TMarginesyQX& margins, std::optional<QSizeF> paperMM, QChar decimalSeparator,
                  Prompt& prompt, QWidget* parent = nullptr);

    QString paperText() const;

    void accept() override;

private:
    QDoubleSpinBox* addField(const QString& caption, double value);

    TMarginesyQX& m_margins;
    Prompt& m_prompt;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_bottom;
    QLabel* m_paper;
};

} // namespace lomira
