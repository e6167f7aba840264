#pragma once

#include <array>

namespace lomira {

class IniFile;
class TLomiraVD;

// The sections of "Raport łączony" the user ticks, in the order the report prints them.
struct SekcjeRaportuLaczonego {
    bool karta = true;
    bool dixon = true;
    bool grubbs = true;
    bool testT = true;
    bool testF = true;
    bool sygnaly = true;
    bool operator==(const SekcjeRaportuLaczonego&) const = default;
};

// One section as the user settings and the command line name it, with the flag it stands for.
struct OpisSekcjiRaportuLaczonego {
    const char16_t* kluczUstawien;
    const char* nazwaWPoleceniu;
    bool SekcjeRaportuLaczonego::*pole;
};

// Every section, in the order the report prints them.
inline constexpr std::array<OpisSekcjiRaportuLaczonego, 6> kOpisySekcjiRaportuLaczonego{{
    {u"Karta", "karta", &SekcjeRaportuLaczonego::karta},
    {u"Dixon", "dixon", &SekcjeRaportuLaczonego::dixon},
    {u"Grubbs", "grubbs", &SekcjeRaportuLaczonego::grubbs},
    {u"Test T", "t", &SekcjeRaportuLaczonego::testT},
    {u"Test F", "f", &SekcjeRaportuLaczonego::testF},
    {u"Sygnały ostrzegawcze", "sygnaly", &SekcjeRaportuLaczonego::sygnaly},
}};

// "ZBIORCZY RAPORT DLA KARTY" of the user settings; every section is ticked by default.
SekcjeRaportuLaczonego ReadSekcjeRaportuLaczonego(const IniFile& userSettings);
// False when the file could not be written.
bool WriteSekcjeRaportuLaczonego(IniFile& userSettings, const SekcjeRaportuLaczonego& sekcje);

// The T and F sections compare the card with its previous card: the first compared card,
// once it is a stored card.
bool MaPoprzedniaKarte(const TLomiraVD& karta);

} // namespace lomira
