#pragma once

#include <QString>
#include <array>

namespace lomira {

class IniFile;

// The default texts of one chart: two title lines and the two axis titles (at most 180
// characters each; they may hold label tokens such as "<data>").
struct TNapisyWykresu {
    QString linia1;
    QString linia2;
    QString osX;
    QString osY;
};

// The default chart texts of every study type and of the extra charts. The first nine
// records are the user's to change; the residuals record is fixed.
struct DomyslneNapisy {
    enum Rekord {
        kTyp0 = 0,          // records 0..6 follow the study types
        kRozstep = 7,       // range chart of the repeated-samples card
        kKrzywaOdzysku = 8, // calibration line of a recovery study
        kResztowy = 9,      // residuals of a calibration curve
        kLiczbaRekordow = 10,
    };

    std::array<TNapisyWykresu, kLiczbaRekordow> rekordy;

    const TNapisyWykresu& operator[](int rekord) const {
        return rekordy.at(static_cast<std::size_t>(rekord));
    }
};

DomyslneNapisy WbudowaneNapisy();

// The user's texts from the settings file, the built-in texts where a key is absent.
DomyslneNapisy CzytajNapisy(const IniFile& settings);
// False when the file could not be written.
bool ZapiszNapisy(IniFile& settings, const DomyslneNapisy& napisy);

} // namespace lomira
