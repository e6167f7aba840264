#include "reports/script/ProgramFonts.h"

#include "base/IniFile.h"

#include <QFont>
#include <QFontDatabase>

namespace lomira {

namespace {

// These are keys in the settings file, not faces: the key "Courier" has "Lucida Console" as its
// default value.
const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier");
const QString kTimes = QStringLiteral("Times");
const QString kSymbol = QStringLiteral("Symbol");

} // namespace

void MapFixedWidthFaces() {
    const QStringList monospace{QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono")};
    for (const QString& face : {QStringLiteral("Lucida Console"), QStringLiteral("Courier New"),
                                QStringLiteral("Courier"), QStringLiteral("Consolas")}) {
        // The font database needs a QGuiApplication, so one must exist before this runs.
        if (!QFontDatabase::hasFamily(face))
            QFont::insertSubstitutions(face, monospace);
    }
}

ProgramFonts ReadProgramFonts(const IniFile& settings) {
    const ProgramFonts defaults;
    ProgramFonts fonts;
    fonts.arial = settings.readString(ProgramFonts::kSection, kArial, defaults.arial);
    fonts.courier = settings.readString(ProgramFonts::kSection, kCourier, defaults.courier);
    fonts.times = settings.readString(ProgramFonts::kSection, kTimes, defaults.times);
    fonts.symbol = settings.readString(ProgramFonts::kSection, kSymbol, defaults.symbol);
    return fonts;
}

bool WriteProgramFonts(IniFile& settings, const ProgramFonts& fonts) {
    // The chain stops at the first failed write, so the names before it may already be stored.
    return settings.writeString(ProgramFonts::kSection, kArial, fonts.arial) &&
           settings.writeString(ProgramFonts::kSection, kCourier, fonts.courier) &&
           settings.writeString(ProgramFonts::kSection, kTimes, fonts.times) &&
           settings.writeString(ProgramFonts::kSection, kSymbol, fonts.symbol);
}

} // namespace lomira
