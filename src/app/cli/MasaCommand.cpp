/*
 * Prints the molar mass of one chemical formula as a bare number, a report or JSON.
 * MasaCzasteczkowa does the parsing and the sum, and run() only picks the output form from its
 * result. The bare number and the report follow the user's decimal separator; the JSON does not.
 */
#include "app/cli/MasaCommand.h"

#include "app/cli/CliArguments.h"
#include "tools/MolarMass.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

namespace {

const QString kReport = QStringLiteral("--raport");
const QString kMassJson = QStringLiteral("--json");

} // namespace

QString MasaCommand::summary() const {
    return QStringLiteral("masa molowa wzoru chemicznego (np. CuSO4*5H2O)");
}

QString MasaCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli masa WZÓR [--raport] [--json]\n"
        "Wypisuje masę molową wzoru w g/mol z tyloma miejscami po przecinku, ile dają\n"
        "masy atomowe jego pierwiastków. Symbole pierwiastków pisane jak w układzie\n"
        "okresowym (Cu, Na), liczności po symbolu lub nawiasie, hydraty jako\n"
        "CuSO4*5H2O lub Na2CO3x10H2O.\n"
        "  --raport  raport: liczność, masa atomowa i udział każdego pierwiastka\n"
        "  --json    {\"wzor\", \"masa\", \"miejsca\", \"mnoznik_c\", \"pierwiastki\": {symbol: liczba}}\n"
        "Błędny wzór: komunikat \"Błędny wzór\" i kod 2.\n");
}

int MasaCommand::run(const QStringList& args, CliContext& context) {
    const Result<CliArguments> parsed = CliArguments::parse(args, {kReport, kMassJson}, {});
    if (!parsed)
        return badInput(context, parsed.error());
    if (parsed->positional().size() != 1)
        return badInput(context, QStringLiteral("Podaj jeden wzór. Użycie: lomira-cli masa WZÓR"));
    const Result<MolarMass> mass = MasaCzasteczkowa(parsed->positional().first());
    // The formula as typed is appended to the message, so the user sees which text was refused.
    if (!mass)
        return badInput(context, mass.error() + QStringLiteral(": ") + parsed->positional().first());
    // --json is tested first and wins when --raport is given too.
    if (parsed->has(kMassJson)) {
        QJsonObject elements;
        // counts and Elements() share one index, so the symbol and the count belong together.
        // Elements with a zero count are left out: CuSO4*5H2O gives Cu 1, S 1, O 9 (4 + 5) and H
        // 10.
        for (int i = 0; i < kElementCount; ++i)
            if (const long long n = mass->counts[static_cast<std::size_t>(i)]; n > 0)
                elements.insert(QString::fromLatin1(Elements()[static_cast<std::size_t>(i)].symbol),
                                n);
        // QJsonObject sorts its keys, so the output starts with masa and ends with wzor whatever
        // the order here. wzor is the normalised formula, which may differ from the text typed.
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("wzor"), mass->normalised},
                                                 {QStringLiteral("masa"), mass->mass},
                                                 {QStringLiteral("miejsca"), mass->precision},
                                                 {QStringLiteral("mnoznik_c"), mass->carbonFraction},
                                                 {QStringLiteral("pierwiastki"), elements}})
                           .toJson(QJsonDocument::Compact)
                    << '\n';
    } else if (parsed->has(kReport)) {
        context.out << MolarMassReport(*mass, context.decimalSeparator) << '\n';
    } else {
        // trimmed() removes any padding around the formatted number, leaving it alone on its line
        // for scripts.
        context.out << FormatMolarMass(*mass, context.decimalSeparator).trimmed() << '\n';
    }
    return kExitOk;
}

} // namespace lomira::cli
