#pragma once

#include <QString>
#include <QStringList>

namespace lomira {

class IniFile;

// The pages that carry a header or a footer; the values are the ones kept in
// the settings file and offered in the header and footer dialog.
enum TPagePlacement : int {
    ppAllPages = 0,
    ppOddPages = 1,
    ppEvenPages = 2,
    ppFirstPage = 3,
    ppLastPage = 4,
    ppNotFirstAndLast = 5,
    ppNotLast = 6,
    ppNamed = 7, // shown only where a page asks for it by name: on no page of a report
    ppNone = 8,
    ppNotFirst = 9,
};
inline constexpr int kPlacementCount = 10;

// True when a text with this placement appears on the page (counted from 1).
bool PlacementShowsOnPage(int placement, int page, int pageCount);

// The texts of the dialog's "Umieścić na:" lists, in the order of the values.
QStringList PlacementTexts(bool footer);

// What the header and footer dialog decides: held for the run, the two
// placements and "Numeruj1st" also kept in the user settings file.
struct THeaderFooterSettings {
    int headerPlacement = ppAllPages;
    int footerPlacement = ppAllPages;
    bool numeruj1st = false;
    int firstPageNumber = 1; // for the run only

    bool operator==(const THeaderFooterSettings&) const = default;
};

// Reads the placements and "Numeruj1st"; a placement out of range reads as 0.
THeaderFooterSettings ReadHeaderFooterSettings(const IniFile& settings);
// False when the file could not be written.
bool WriteHeaderFooterSettings(IniFile& settings, const THeaderFooterSettings& values);

// The header and footer documents beside a settings file: its extension
// replaced by ".header.rtf" and ".footer.rtf".
QString HeaderFilePath(const QString& optionsFile);
QString FooterFilePath(const QString& optionsFile);

} // namespace lomira
