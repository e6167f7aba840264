// Any text typed into the expression window must give finite values or a message for
// each line; nothing else may happen. The first byte chooses the result format.
#include "tools/ExpressionSheet.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    lomira::ResultFormat format;
    format.scientific = (data[0] & 1) != 0;
    format.decimals = data[0] >> 4;
    format.decimalSeparator = (data[0] & 2) != 0 ? QLatin1Char(',') : QLatin1Char('.');
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .split(QLatin1Char('\n'));
    lomira::ExpressionSheet sheet;
    const lomira::SheetOutcome outcome = sheet.evaluate(lines, format);
    for (const lomira::LineResult& result : outcome.results)
        if (!std::isfinite(result.value) || lomira::FormatResult(result.value, format).isEmpty())
            __builtin_trap();
    for (const lomira::LineError& error : outcome.errors)
        if (error.message.isEmpty() || error.lineNo < 1 || error.lineNo > lines.size())
            __builtin_trap();
    if (outcome.results.size() + outcome.errors.size() > static_cast<std::size_t>(lines.size()))
        __builtin_trap();
    (void)lomira::NamedValuesText(outcome.namedValues, format);
    return 0;
}
