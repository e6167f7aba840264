#pragma once

#include "base/Result.h"
#include "stats/TestProbabilities.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace lomira::cli {

// A subcommand's arguments split into positional values, flags ("--json") and
// options with a value ("--p 99" or "--p=99"). Any other word that looks like
// an option ("-x", "--x") is refused, never taken for a file.
class CliArguments {
public:
    static Result<CliArguments> parse(const QStringList& args, const QStringList& flags,
                                      const QStringList& valued);

    const QStringList& positional() const { return m_positional; }
    bool has(const QString& flag) const { return m_flags.contains(flag); }
    // The last value given for the option.
    std::optional<QString> value(const QString& option) const;
    // Every value of a repeated option, in the order given.
    QStringList values(const QString& option) const;

    // The level of "--p 95|99", or the fallback when the option is absent.
    Result<Tprawd_testu> probability(Tprawd_testu fallback) const;

private:
    QStringList m_positional;
    QStringList m_flags;
    QMultiHash<QString, QString> m_values;
};

// A whole number in [low, high]; the message names what was expected.
Result<int> parseInteger(const QString& text, const QString& what, int low, int high);

} // namespace lomira::cli
