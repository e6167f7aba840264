#pragma once

#include <QString>

namespace lomira {

// One method of a substance as the program's choices and labels use it.
struct Tmetoda {
    int id = 0;
    QString nazwa;     // METODA, trimmed
    QString aparatura; // as stored
    QString nazwa_y;
    QString jm_y;
    double wykrywaln = 0.0;
    double oznaczaln = 0.0;
    double zakr10 = 0.0;
    double zakr90 = 0.0;
    bool sa_granice = false;
    // The signal depends on the logarithm of the concentration.
    bool log = false;
};

} // namespace lomira
