/*
 * Splits a command line into positional arguments, flags and options with values, and offers
 * checked readings of them. parse() knows only the names its caller lists and stops at the first
 * one it does not know or that lacks its value.
 */
#include "app/cli/CliArguments.h"

#include "base/CommandLine.h"

#include <algorithm>

namespace lomira::cli {

Result<CliArguments> CliArguments::parse(const QStringList& args, const QStringList& flags,
                                         const QStringList& valued) {
    CliArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!LooksLikeOption(arg)) {
            parsed.m_positional << arg;
            continue;
        }
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? arg : arg.left(equals);
        // A flag takes no value: "--json=1" does not match here and, unless the name is also
        // listed as valued, ends as an unknown option.
        if (flags.contains(name) && equals < 0) {
            parsed.m_flags << name;
        } else if (valued.contains(name)) {
            if (equals >= 0) {
                // Only the first '=' separates, so "--baza=a=b" gives "a=b", and "--baza=" gives
                // an empty value rather than a missing one.
                parsed.m_values.insert(name, arg.mid(equals + 1));
            } else if (i + 1 < args.size()) {
                // The next argument is taken as it stands, even if it looks like an option, and
                // ++i keeps the loop from reading it again.
                parsed.m_values.insert(name, args[++i]);
            } else {
                return Result<CliArguments>::failure(
                    QStringLiteral("Brak wartości opcji %1").arg(name));
            }
        } else {
            return Result<CliArguments>::failure(QStringLiteral("Nieznana opcja: %1").arg(arg));
        }
    }
    return parsed;
}

// For a repeated option the last one given counts; nullopt means that it was not given at all.
std::optional<QString> CliArguments::value(const QString& option) const {
    const auto found = m_values.constFind(option);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

QStringList CliArguments::values(const QString& option) const {
    QStringList given = m_values.values(option);
    // Qt lists the values of one key from the newest to the oldest; reversing restores the order
    // of the command line.
    std::reverse(given.begin(), given.end());
    return given;
}

// The text must match exactly, so "95.0" or "0.95" is refused.
Result<Tprawd_testu> CliArguments::probability(Tprawd_testu fallback) const {
    const std::optional<QString> text = value(QStringLiteral("--p"));
    if (!text)
        return fallback;
    if (*text == QLatin1String("95"))
        return Tprawd_testu::p95;
    if (*text == QLatin1String("99"))
        return Tprawd_testu::p99;
    return Result<Tprawd_testu>::failure(
        QStringLiteral("Prawdopodobieństwo musi być 95 albo 99, a nie: %1").arg(*text));
}

Result<int> parseInteger(const QString& text, const QString& what, int low, int high) {
    bool ok = false;
    // toInt() also fails on overflow, so 2147483648 is reported as not being an integer rather
    // than as out of range.
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return Result<int>::failure(
            QStringLiteral("%1 musi być liczbą całkowitą, a nie: %2").arg(what, text));
    if (value < low || value > high)
        return Result<int>::failure(QStringLiteral("%1 musi być w zakresie %2..%3, a jest %4")
                                        .arg(what)
                                        .arg(low)
                                        .arg(high)
                                        .arg(value));
    return value;
}

} // namespace lomira::cli
