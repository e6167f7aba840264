/*
 * Keeps page margins as centimetres in memory and as whole millimetres in the settings, with Read
 * and Save meeting at the same four keys and at ToMM.
 */
#include "charts/TMarginesyQX.h"

#include "base/IniFile.h"
#include "charts/DeviceRounding.h"

namespace lomira {

namespace {

const QString kLeft = QStringLiteral("Lewy");
const QString kTop = QStringLiteral("Górny");
const QString kBottom = QStringLiteral("Dolny");
const QString kRight = QStringLiteral("Prawy");

} // namespace

TMarginesyQX::TMarginesyQX(IniFile& settings, QString section)
    : m_settings(settings)
    , m_section(std::move(section)) {}

void TMarginesyQX::Read() {
    // The fallback takes the same rounding as a stored value, so with no key 1.3 gives 13 and
    // returns as 1.3, while 1.26 also becomes 1.3.
    auto readCm = [this](const QString& key, double fallback) {
        return m_settings.readInteger(m_section, key, ToMM(fallback)) / 10.0;
    };
    FLewy = readCm(kLeft, FLewy);
    FGorny = readCm(kTop, FGorny);
    FDolny = readCm(kBottom, FDolny);
    FPrawy = readCm(kRight, FPrawy);
}

bool TMarginesyQX::Save() const {
    // The chain stops at the first failed write, leaving the later margins unwritten.
    return m_settings.writeInteger(m_section, kLeft, ToMM(FLewy)) &&
           m_settings.writeInteger(m_section, kTop, ToMM(FGorny)) &&
           m_settings.writeInteger(m_section, kBottom, ToMM(FDolny)) &&
           m_settings.writeInteger(m_section, kRight, ToMM(FPrawy));
}

int TMarginesyQX::ToMM(double cm) {
    return RoundOrZero(static_cast<long double>(cm) * 10);
}

int TMarginesyQX::ToPixels(double cm, double pixelsPerMM) {
    return RoundOrZero(static_cast<long double>(pixelsPerMM) * cm * 10);
}

} // namespace lomira
