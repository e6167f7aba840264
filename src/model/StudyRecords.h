#pragma once

#include "model/StudyEnums.h"

#include <QDate>
#include <QString>

namespace lomira {

// Normative values of a card; their meaning per card type belongs to the card computations.
struct TWartNormat {
    bool przyjete = false;
    bool przyjete_r = false;
    double srednia1 = 0;
    double srednia2 = 0;
    double odchyl1 = 0;
    double odchyl2 = 0;
};

// One limit line of the range chart.
struct TGraniceRozstepu {
    QString nazwa;
    double wartosc = 0;
    int x_odchyl = 0;
    TTypygranic rodzaj = gDolna;
};

// A reference standard as copied from WZORCE.
struct Twzorzec {
    int id = 0;
    QString producent;
    QString nazwa;
    QString symbol; // at most 60 characters
    QDate data_wyd;
    QDate data_wazn;
    double zakres_d = 0;
    double zakres_g = 0;
    double srednia = 0;
    double odchyl = 0;
    double niepewn = 0;
    double Rsr = 0;
    double Rproc = 0;
    double srednia_g = 0;
    double odchyl_g = 0;
    double niepewn_g = 0;
};

// The axis scales of one chart of a study (left axis y, bottom axis x).
struct TSkalaOsi {
    double Start = 0;
    double Stop = 0;
    double Increment = 1;
    int koma = -1; // decimals of the labels, -1 = automatic
    int czest = 1; // label frequency, kept but not applied
    bool AutMin = true;
    bool AutMax = true;
    bool AutIncr = true;
    bool AutKoma = true;
    int MinorCount = 0;
};

struct TSkalaWykresu {
    TSkalaOsi y;
    TSkalaOsi x;
};

// The mean-chart options a study may keep as its own instead of the program-wide ones.
struct TopcjeWykrShew {
    bool rysuj_srednia = true;
    bool rysuj_odchyl[3] = {true, true, true};
    QString opis_gorny[3];
    QString opis_dolny[3];
    int polozenie = 2; // title alignment: 0 left, 1 right, 2 centred
    bool rysuj_wartosc_sredniej = false;
    bool rysuj_wartosci_granic = false;
    bool daty_na_osi_x = false;
    bool data_w_naglowku = true;
    bool operator==(const TopcjeWykrShew&) const = default;
};

} // namespace lomira
