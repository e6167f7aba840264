#pragma once

#include "cards/NextCardDecision.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QTableWidget;

namespace lomira {

// "Tworzenie nowej karty kontrolnej na podstawie dwóch poprzednich kart": the current and the
// previous card side by side with their tests, and the user's choice of where each value of
// the next card comes from, the program's proposal marked "  <=". "&Dalej" accepts.
class TfrmNowaKarta : public QDialog {
    Q_OBJECT
public:
    TfrmNowaKarta(const TLomiraV& aktualna, const TLomiraV& poprzednia,
                  PorownanieZPoprzednia porownanie, TOpcjaUsredniania opcja,
                  QWidget* parent = nullptr);

    const PorownanieZPoprzednia& porownanie() const { return m_porownanie; }
    TOpcjaUsredniania opcja() const { return m_opcja; }
    // The next card's normative values as chosen.
    TWartNormat normy(bool jedenPoziomRozstepu) const;

    QTableWidget& siatka() { return *m_siatka; }
    QCheckBox& obliczajZObu() { return *m_obliczajZObu; }
    // The radio group of a block's mean (0) or spread (1).
    QButtonGroup& grupa(std::size_t blok, int wartosc);

private:
    struct Grupy {
        QButtonGroup* srednia = nullptr;
        QButtonGroup* odchyl = nullptr;
    };
    QWidget* stronaBloku(std::size_t b);
    void wypelnijSiatke();
    void pokazPropozycje();
    void zmienOpcje(bool obliczajZObu);

    PorownanieZPoprzednia m_porownanie;
    TOpcjaUsredniania m_opcja;
    QChar m_separator;
    QTableWidget* m_siatka = nullptr;
    QCheckBox* m_obliczajZObu = nullptr;
    std::vector<Grupy> m_grupy;
};

} // namespace lomira
