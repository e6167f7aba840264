#pragma once

#include "model/StudyRecords.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lomira {

// "Opcje wykresu Shewharta": which lines a mean chart draws, the names of the limit lines,
// where their titles stand, the values written at the lines, the dates under the points and
// the date in the heading.
class TfrmOpcjeWykrShew : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpcjeWykrShew(const TopcjeWykrShew& opcje, QWidget* parent = nullptr);

    TopcjeWykrShew opcje() const;

    QCheckBox* srednia() const { return m_srednia; }
    QCheckBox* poziom(int l) const { return m_poziomy.at(static_cast<std::size_t>(l - 1)); }
    QLineEdit* opisGorny(int l) const { return m_gorne.at(static_cast<std::size_t>(l - 1)); }
    QLineEdit* opisDolny(int l) const { return m_dolne.at(static_cast<std::size_t>(l - 1)); }
    QComboBox* polozenie() const { return m_polozenie; }
    QCheckBox* wartoscSredniej() const { return m_wartoscSredniej; }
    QCheckBox* wartosciGranic() const { return m_wartosciGranic; }
    QCheckBox* daty() const { return m_daty; }
    QCheckBox* dataWNaglowku() const { return m_dataWNaglowku; }

private:
    QCheckBox* m_srednia = nullptr;
    std::array<QCheckBox*, 3> m_poziomy{};
    std::array<QLineEdit*, 3> m_gorne{};
    std::array<QLineEdit*, 3> m_dolne{};
    QComboBox* m_polozenie = nullptr;
    QCheckBox* m_wartoscSredniej = nullptr;
    QCheckBox* m_wartosciGranic = nullptr;
    QCheckBox* m_daty = nullptr;
    QCheckBox* m_dataWNaglowku = nullptr;
};

} // namespace lomira
