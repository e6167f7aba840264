// Any text typed as a chemical formula must give a finite positive molar mass with its
// report and a carbon share within 0 and 1 (up to rounding), or "Błędny wzór".
#include "tools/MolarMass.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString formula =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lomira::NormaliseFormula(formula);
    const lomira::Result<lomira::MolarMass> mass = lomira::MasaCzasteczkowa(formula);
    if (!mass) {
        if (mass.error().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (!std::isfinite(mass->mass) || mass->mass <= 0 || !std::isfinite(mass->carbonFraction) ||
        mass->carbonFraction < 0 || mass->carbonFraction > 1 + 1e-12)
        __builtin_trap();
    if (lomira::MolarMassReport(*mass, QLatin1Char(',')).isEmpty() ||
        lomira::FormatMolarMass(*mass, QLatin1Char(',')).isEmpty())
        __builtin_trap();
    (void)lomira::FormatCarbonFraction(mass->carbonFraction, QLatin1Char(','));
    return 0;
}
