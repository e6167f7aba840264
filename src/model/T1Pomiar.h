#pragma once

#include "model/StudyEnums.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace lomira {

class StudyNameLookup;

// One measurement point of a study with its repeated readings (indexed from 1).
struct T1Pomiar {
    double wart_x = 0;
    double wart_y = 0;
    double wart_v1 = 0;
    double wart_v2 = 0;
    double wart_v3 = 0;
    QString uwagi; // at most 20 characters
    std::array<double, kMaxOdczytow + 1> odczyty{};
    std::array<bool, kMaxOdczytow + 1> odrzuc_odczyt{};
    int ile_usr = 0;
    QDateTime data;
    bool odrzucic = false;
    QString nr_proby; // at most 20 characters
    int id_osoby = 0; // 0 = none

    // wart_x for k = 1, wart_y for k = 2, reading k for k >= 3.
    double wartosc(int k) const;
    // Mean of those of readings 1..n that are not rejected; 0 when all are.
    double SredniaOdczytow(int n) const;
    QString NazwiskoOsoby(const StudyNameLookup* names) const;
};

} // namespace lomira
