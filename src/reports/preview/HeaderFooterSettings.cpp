/*
 * Decides on which pages a header or footer appears, and reads and writes those choices in the
 * settings file. The placement is a plain number shared by the page test, the list of texts and
 * the stored keys, so their order has to agree. The paths of the header and footer documents are
 * derived here from the settings file's name.
 */
#include "reports/preview/HeaderFooterSettings.h"

#include "base/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace lomira {

namespace {

const QString kHeaderSection = QStringLiteral("NAGŁÓWEK");
const QString kFooterSection = QStringLiteral("STOPKA");
const QString kNumberingSection = QStringLiteral("NUMERACJA STRON");
const QString kPlacementKey = QStringLiteral("LOKALIZACJA");
const QString kNumberFirstKey = QStringLiteral("Numeruj1st");

// Accepts 0 to 9; a stored 10 or -1 becomes ppAllPages.
int validPlacement(int value) {
    return value >= 0 && value < kPlacementCount ? value : ppAllPages;
}

// completeBaseName() drops only the last extension: "lab.v2.ini" with ".header.rtf" gives
// "lab.v2.header.rtf" in the same folder.
QString besideSettingsFile(const QString& optionsFile, const QString& suffix) {
    const QFileInfo info(optionsFile);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

} // namespace

// On a one-page report page 1 is both first and last, so ppFirstPage and ppLastPage show there,
// while ppNotFirst, ppNotLast and ppNotFirstAndLast do not.
bool PlacementShowsOnPage(int placement, int page, int pageCount) {
    const bool first = page == 1;
    const bool last = page == pageCount;
    switch (placement) {
    case ppAllPages:
        return true;
    case ppOddPages:
        return page % 2 == 1;
    case ppEvenPages:
        return page % 2 == 0;
    case ppFirstPage:
        return first;
    case ppLastPage:
        return last;
    case ppNotFirstAndLast:
        return !first && !last;
    case ppNotLast:
        return !last;
    case ppNotFirst:
        return !first;
    // ppNamed and ppNone end here, as does a number outside the enum.
    default:
        return false;
    }
}

// The index in the list is the TPagePlacement value, so entries must not be reordered or dropped;
// "-" holds the place of ppNamed, which is 7.
QStringList PlacementTexts(bool footer) {
    return {QStringLiteral("wszystkich stronach"),
            QStringLiteral("nieparzystych stronach"),
            QStringLiteral("parzystych stronach"),
            QStringLiteral("na pierwszej stronie "),
            QStringLiteral("na ostatniej stronie "),
            QStringLiteral("wszędzie za wyjątkiem pierwszej i ostatniej strony"),
            QStringLiteral("wszędzie za wyjątkiem ostatniej strony "),
            QStringLiteral("-"),
            footer ? QStringLiteral("nie dodawaj stopki") : QStringLiteral("nie dodawaj nagłówka"),
            QStringLiteral("wszędzie za wyjątkiem pierwszej strony")};
}

THeaderFooterSettings ReadHeaderFooterSettings(const IniFile& settings) {
    THeaderFooterSettings values;
    values.headerPlacement =
        validPlacement(settings.readInteger(kHeaderSection, kPlacementKey, ppAllPages));
    values.footerPlacement =
        validPlacement(settings.readInteger(kFooterSection, kPlacementKey, ppAllPages));
    values.numeruj1st = settings.readBool(kNumberingSection, kNumberFirstKey, false);
    return values;
}

// Stops at the first write that fails, leaving the later keys unwritten. The placements are stored
// unchecked, as the range check happens on reading.
bool WriteHeaderFooterSettings(IniFile& settings, const THeaderFooterSettings& values) {
    return settings.writeBool(kNumberingSection, kNumberFirstKey, values.numeruj1st) &&
           settings.writeInteger(kHeaderSection, kPlacementKey, values.headerPlacement) &&
           settings.writeInteger(kFooterSection, kPlacementKey, values.footerPlacement);
}

QString HeaderFilePath(const QString& optionsFile) {
    return besideSettingsFile(optionsFile, QStringLiteral(".header.rtf"));
}

QString FooterFilePath(const QString& optionsFile) {
    return besideSettingsFile(optionsFile, QStringLiteral(".footer.rtf"));
}

} // namespace lomira
