// Any text typed into a number field or read from a points file must come out as a finite
// number or as a failure that names the text; the lenient readers must give a finite number.
#include "base/NumberParse.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the decimal separator, the rest is the text.
    const QChar separator = (data[0] & 1) != 0 ? QLatin1Char(',') : QLatin1Char('.');
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    const lomira::Result<double> checked = lomira::ParseNumberChecked(text, separator);
    if (checked ? !std::isfinite(*checked) : checked.error().isEmpty())
        __builtin_trap();
    if (!std::isfinite(lomira::ParseNumber(text, separator)) ||
        !std::isfinite(lomira::ParseRealDot(text)))
        __builtin_trap();
    lomira::ParseIntDef(text);
    return 0;
}
