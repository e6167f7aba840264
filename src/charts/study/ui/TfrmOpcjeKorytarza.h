#pragma once

#include "charts/study/StudyChartContent.h"

#include <QDialog>
#include <array>
#include <vector>

class QSpinBox;
class QPushButton;

namespace lomira {

class IniFile;
class Prompt;

// "Opcje rysowania granic przedziału ufności": how many pairs of corridor lines the
// calibration chart draws, and for each pair the replicate count m and its colour.
class TfrmOpcjeKorytarza : public QDialog {
public:
    explicit TfrmOpcjeKorytarza(const std::vector<ParaKorytarza>& pary, QWidget* parent = nullptr);

    std::vector<ParaKorytarza> pary() const;
    // The colour button of pair k (from 0), for tests.
    QPushButton* kolorButton(int k) const { return m_kolory.at(static_cast<std::size_t>(k)); }
    QSpinBox* liczbaPar() const { return m_liczba; }
    QSpinBox* mPary(int k) const { return m_m.at(static_cast<std::size_t>(k)); }

    void ustawKolor(int k, const QColor& kolor);

private:
    void pokazPary();

    QSpinBox* m_liczba = nullptr;
    std::array<QSpinBox*, 5> m_m{};
    std::array<QPushButton*, 5> m_kolory{};
    std::array<QColor, 5> m_barwy{};
};

// Runs the dialog on the pairs of the settings file and writes them there on OK; true when
// confirmed (a file that cannot be written is told through the prompt).
bool EdytujParyKorytarza(IniFile& ustawienia, Prompt& prompt, QWidget* parent);

} // namespace lomira
