/*
 * Evaluates the expressions of the command line as the lines of one sheet and prints their values
 * as text or as JSON. The arguments are first split into options and lines, because an expression
 * may look like an option. All lines then go to one ExpressionSheet together, which lets a later
 * line use a name given by an earlier one. Errors are gathered and reported before anything is
 * printed, so a failed run writes no partial results.
 */
#include "app/cli/WyrazenieCommand.h"

#include "app/cli/CliArguments.h"
#include "base/NumberFormat.h"
#include "tools/ExpressionSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

namespace {

const QString kDecimals = QStringLiteral("--miejsca");
const QString kScientific = QStringLiteral("--e");
const QString kJsonOutput = QStringLiteral("--json");

} // namespace

QString WyrazenieCommand::summary() const {
    return QStringLiteral("wartość wyrażenia matematycznego (jak okno obliczania wyrażeń)");
}

QString WyrazenieCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli wyrazenie WYRAŻENIE [WYRAŻENIE...] [--miejsca N] [--e] [--json]\n"
        "Oblicza wyrażenia: + - * / ^ i nawiasy, funkcje ABS, ATAN, COS, EXP, LN, ROUND,\n"
        "SIN, SQRT, SQR, TRUNC. Każde wyrażenie to jeden wiersz; wiersz \"nazwa=wyrażenie\"\n"
        "nadaje wartości nazwę, której używają dalsze wiersze. Przecinek dziesiętny jest\n"
        "dozwolony. Wypisuje wartość każdego wiersza (z nazwą, gdy ją ma).\n"
        "  --miejsca N  liczba miejsc po przecinku (1..12); bez niej najkrótszy zapis\n"
        "  --e          zapis naukowy z N cyframi znaczącymi\n"
        "  --json       {\"wiersze\": [{\"wyrazenie\", \"nazwa\", \"wartosc\"}], \"wynik\"}\n"
        "Błędne wyrażenie albo wynik nieokreślony (np. 10/0, LN(0)): komunikat i kod 2.\n");
}

int WyrazenieCommand::run(const QStringList& args, CliContext& context) {
    // Expressions may begin with "-", so only words with "--" are options.
    QStringList options;
    QStringList lines;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (!args[i].startsWith(QLatin1String("--"))) {
            lines << args[i];
            continue;
        }
        options << args[i];
        // The number after --miejsca must move along with it, or it would be evaluated as an
        // expression: "a=2 --miejsca 3 a*4" gives the lines "a=2" and "a*4". As the last word,
        // --miejsca goes to the parser without a value.
        if (args[i] == kDecimals && i + 1 < args.size())
            options << args[++i];
    }
    const Result<CliArguments> parsed =
        CliArguments::parse(options, {kScientific, kJsonOutput}, {kDecimals});
    if (!parsed)
        return badInput(context, parsed.error());
    if (lines.isEmpty())
        return badInput(context, QStringLiteral("Podaj wyrażenie. ") + help());
    ResultFormat format;
    format.decimalSeparator = context.decimalSeparator;
    format.scientific = parsed->has(kScientific);
    const std::optional<QString> decimals = parsed->value(kDecimals);
    if (decimals) {
        const Result<int> n = parseInteger(*decimals, QStringLiteral("Liczba miejsc"), 1, 12);
        if (!n)
            return badInput(context, n.error());
        format.decimals = *n;
    }
    // Without --miejsca and --e the shortest form is written; either option switches to
    // FormatResult, and --e alone uses the default decimals of ResultFormat.
    const auto text = [&](double value) {
        return decimals || format.scientific ? FormatResult(value, format)
                                             : FormatShortest(value, format.decimalSeparator);
    };
    ExpressionSheet sheet;
    const SheetOutcome outcome = sheet.evaluate(lines, format);
    // One bad line is enough to end the command; the messages of all bad lines are joined with a
    // blank line between them.
    if (!outcome.errors.empty()) {
        QStringList messages;
        for (const LineError& error : outcome.errors)
            messages << error.message;
        return badInput(context, messages.join(QStringLiteral("\n\n")));
    }
    QJsonArray rows;
    for (const LineResult& r : outcome.results) {
        // Line numbers count from 1 and the list from 0, so the result with lineNo 2 belongs to
        // lines.at(1).
        rows.append(QJsonObject{{QStringLiteral("wyrazenie"), lines.at(r.lineNo - 1)},
                                {QStringLiteral("nazwa"), r.name},
                                {QStringLiteral("wartosc"), r.value}});
        // Text is written line by line here, while the JSON rows are collected and written as one
        // object after the loop.
        if (!parsed->has(kJsonOutput))
            context.out << (r.name.isEmpty() ? QString() : r.name + QStringLiteral(" = "))
                        << text(r.value) << '\n';
    }
    // The values go in as numbers and bypass text(), so the decimal separator of the context does
    // not touch them.
    if (parsed->has(kJsonOutput))
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("wiersze"), rows},
                                                 {QStringLiteral("wynik"), outcome.lastValue}})
                           .toJson(QJsonDocument::Compact)
                    << '\n';
    return kExitOk;
}

} // namespace lomira::cli
