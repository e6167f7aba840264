/*
 * Looks up a critical value of t, F, Dixon or Grubbs and prints it as text or JSON. run takes the
 * kind from the first positional argument, settles the probability level where the kind has one,
 * and calls the matching lookup function. Each lookup checks the argument count, parses its
 * numbers, asks the table and passes both output forms to print, whose exit code it returns.
 * Faulty input ends in badInput, while a failed F reading ends with kExitFailed.
 */
#include "app/cli/KrytCommand.h"

#include "app/cli/CliArguments.h"
#include "base/ConsolePrompt.h"
#include "stats/DixonTable.h"
#include "stats/FisherF.h"
#include "stats/GrubbsTable.h"
#include "stats/StudentT.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace lomira::cli {

namespace {

// Stands for "no upper bound" in parseInteger. Negated, it also serves as the lower bound for t,
// and the negated value still fits in an int.
constexpr int kAnyInteger = std::numeric_limits<int>::max();
// Bounds both degrees of freedom of F; t accepts numbers beyond it.
constexpr int kMaxDegrees = 255;

// Gives the level as a number for the JSON output; any level other than p99 is reported as 95.
int percentOf(Tprawd_testu level) {
    return level == Tprawd_testu::p99 ? 99 : 95;
}

// QString::number writes a point whatever the locale, and the 'f' format has no digit grouping, so
// the replacement touches only the decimal point: 2.5706 with 4 decimals and a comma gives
// "2,5706".
QString fixed(double value, int decimals, QChar separator) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), separator);
}

// One looked-up value, printed as text or as a JSON object.
struct Lookup {
    // Rounded, with the context's decimal separator.
    QString text;
    // Holds the value as a plain number, without the rounding applied to the text.
    QJsonObject json;
};

// Both forms are ready by now, so this only chooses one. It returns kExitOk to let a lookup end
// with a single return statement.
int print(CliContext& context, const CliArguments& args, const Lookup& lookup) {
    if (args.has(QStringLiteral("--json")))
        context.out << QJsonDocument(lookup.json).toJson(QJsonDocument::Compact) << Qt::endl;
    else
        context.out << lookup.text << Qt::endl;
    return kExitOk;
}

int needsArguments(CliContext& context, const QString& usage) {
    return badInput(context, QStringLiteral("Za mało lub za dużo argumentów. Użycie: ") + usage);
}

int lookupT(const CliArguments& args, Tprawd_testu level, CliContext& context) {
    const QStringList& values = args.positional();
    // The kind itself is positional argument 0, so "t 10" makes two and NU is values[1]. The other
    // lookups count in the same way.
    if (values.size() != 2)
        return needsArguments(context, QStringLiteral("lomira-cli kryt t NU [--p 95|99]"));
    // Any whole number: outside 1..255 the program uses the normal values.
    const Result<int> nu =
        parseInteger(values[1], QStringLiteral("Liczba stopni swobody"), -kAnyInteger, kAnyInteger);
    if (!nu)
        return badInput(context, nu.error());
    const double t = TKrytT(level, *nu);
    return print(context, args,
                 {QStringLiteral("t(%1; %2) = %3")
                      .arg(*nu)
                      .arg(ProbabilityText(level), fixed(t, 4, context.decimalSeparator)),
                  {{QStringLiteral("rozklad"), QStringLiteral("t")},
                   {QStringLiteral("nu"), *nu},
                   {QStringLiteral("p"), percentOf(level)},
                   {QStringLiteral("wartosc"), t}}});
}

int lookupF(const CliArguments& args, Tprawd_testu level, CliContext& context) {
    const QStringList& values = args.positional();
    if (values.size() != 3)
        return needsArguments(context, QStringLiteral("lomira-cli kryt f NU1 NU2 [--p 95|99]"));
    // The order matters: NU1 belongs to the numerator and NU2 to the denominator, and swapping
    // them generally gives another value.
    const Result<int> nu1 =
        parseInteger(values[1], QStringLiteral("NU1 (stopnie swobody licznika)"), 1, kMaxDegrees);
    if (!nu1)
        return badInput(context, nu1.error());
    const Result<int> nu2 =
        parseInteger(values[2], QStringLiteral("NU2 (stopnie swobody mianownika)"), 1, kMaxDegrees);
    if (!nu2)
        return badInput(context, nu2.error());
    const Result<double> f = FKryt(level, *nu1, *nu2);
    // FKryt can fail even for degrees within the bounds. That is not treated as wrong input: the
    // warning goes to the error stream, nothing is printed as a result, and the exit code differs
    // from that of badInput.
    if (!f) {
        ConsolePrompt(context.err).warning(QStringLiteral("Błąd odczytu F"), f.error());
        return kExitFailed;
    }
    return print(context, args,
                 {QStringLiteral("F(%1,%2; %3) = %4")
                      .arg(*nu1)
                      .arg(*nu2)
                      .arg(ProbabilityText(level), fixed(*f, 2, context.decimalSeparator)),
                  {{QStringLiteral("rozklad"), QStringLiteral("F")},
                   {QStringLiteral("nu1"), *nu1},
                   {QStringLiteral("nu2"), *nu2},
                   {QStringLiteral("p"), percentOf(level)},
                   {QStringLiteral("wartosc"), *f}}});
}

// Takes no level because this table has a single one, so the JSON object has no "p" key either.
int lookupDixon(const CliArguments& args, CliContext& context) {
    const QStringList& values = args.positional();
    if (values.size() != 2)
        return needsArguments(context, QStringLiteral("lomira-cli kryt dixon N"));
    // The test needs at least three results; there is no upper bound here.
    const Result<int> n =
        parseInteger(values[1], QStringLiteral("Liczba wyników N"), 3, kAnyInteger);
    if (!n)
        return badInput(context, n.error());
    const double q = DixonQKryt(*n);
    return print(
        context, args,
        {QStringLiteral("Qkryt(n = %1) = %2").arg(*n).arg(fixed(q, 3, context.decimalSeparator)),
         {{QStringLiteral("test"), QStringLiteral("dixon")},
          {QStringLiteral("n"), *n},
          {QStringLiteral("wartosc"), q}}});
}

int lookupGrubbs(const CliArguments& args, Tprawd_testu level, CliContext& context) {
    const QStringList& values = args.positional();
    if (values.size() != 3)
        return needsArguments(context,
                              QStringLiteral("lomira-cli kryt grubbs N KOLUMNA [--p 95|99]"));
    const Result<int> n =
        parseInteger(values[1], QStringLiteral("Liczba wyników N"), 3, kAnyInteger);
    if (!n)
        return badInput(context, n.error());
    // Selects the form of the test: 1 for one extreme value, 2 for both extremes, 3 for the two
    // largest or two smallest.
    const Result<int> column = parseInteger(values[2], QStringLiteral("KOLUMNA"), 1, 3);
    if (!column)
        return badInput(context, column.error());
    const double g = GrubbsKryt(level, *n, *column);
    // Column 3 gets one more decimal: 0.0349 prints as 0.035, where two decimals would leave only
    // 0.03. The JSON value is not affected.
    const int decimals = *column == 3 ? 3 : 2;
    return print(context, args,
                 {QStringLiteral("Gkryt(n = %1, kolumna %2; %3) = %4")
                      .arg(*n)
                      .arg(*column)
                      .arg(ProbabilityText(level), fixed(g, decimals, context.decimalSeparator)),
                  {{QStringLiteral("test"), QStringLiteral("grubbs")},
                   {QStringLiteral("n"), *n},
                   {QStringLiteral("kolumna"), *column},
                   {QStringLiteral("p"), percentOf(level)},
                   {QStringLiteral("wartosc"), g}}});
}

} // namespace

QString KrytCommand::summary() const {
    return QStringLiteral("wartości krytyczne t, F, Dixona i Grubbsa");
}

QString KrytCommand::help() const {
    return QStringLiteral(
        "Użycie:\n"
        "  lomira-cli kryt t NU [--p 95|99] [--json]\n"
        "  lomira-cli kryt f NU1 NU2 [--p 95|99] [--json]\n"
        "  lomira-cli kryt dixon N [--json]\n"
        "  lomira-cli kryt grubbs N KOLUMNA [--p 95|99] [--json]\n\n"
        "Wartość krytyczna tak, jak używa jej program:\n"
        "  t       dwustronny kwantyl rozkładu t Studenta dla NU stopni swobody\n"
        "          (poza zakresem 1..255: 1,96 lub 2,58),\n"
        "  f       kwantyl rozkładu F dla NU1 i NU2 stopni swobody (1..255),\n"
        "  dixon   Qkryt testu Dixona dla N wyników (N >= 3),\n"
        "  grubbs  Gkryt testu Grubbsa dla N wyników (N >= 3; powyżej 50 jak dla 50);\n"
        "          KOLUMNA 1 - jedna wartość skrajna, 2 - obie skrajne,\n"
        "          3 - dwie największe lub dwie najmniejsze.\n"
        "Bez --p obowiązuje prawdopodobieństwo z ustawień użytkownika.\n");
}

int KrytCommand::run(const QStringList& rawArgs, CliContext& context) {
    const Result<CliArguments> parsed =
        CliArguments::parse(rawArgs, {QStringLiteral("--json")}, {QStringLiteral("--p")});
    if (!parsed)
        return badInput(context, parsed.error());
    const CliArguments& args = *parsed;
    // Has to come before first() below, which must not be called on an empty list.
    if (args.positional().isEmpty())
        return badInput(
            context, QStringLiteral("Podaj rodzaj wartości: t, f, dixon albo grubbs.\n") + help());
    const QString kind = args.positional().first();
    // Handled before any level is worked out, since --p is refused for this kind instead of being
    // silently ignored.
    if (kind == QLatin1String("dixon")) {
        if (args.value(QStringLiteral("--p")))
            return badInput(
                context, QStringLiteral("Tablica Dixona ma jeden poziom; opcja --p nie dotyczy."));
        return lookupDixon(args, context);
    }
    const TestProbabilities& settings = context.probabilities;
    // The kind is checked before the level is read, so an unknown kind with a bad --p is reported
    // as an unknown kind.
    if (kind == QLatin1String("t") || kind == QLatin1String("f") ||
        kind == QLatin1String("grubbs")) {
        // Each kind has its own level in the user's settings, used when --p is not given. The last
        // branch can only mean grubbs, because the condition above admits just three kinds.
        const Tprawd_testu fallback = kind == QLatin1String("t")   ? settings.t
                                      : kind == QLatin1String("f") ? settings.f
                                                                   : settings.grubbs;
        const Result<Tprawd_testu> level = args.probability(fallback);
        if (!level)
            return badInput(context, level.error());
        if (kind == QLatin1String("t"))
            return lookupT(args, *level, context);
        if (kind == QLatin1String("f"))
            return lookupF(args, *level, context);
        return lookupGrubbs(args, *level, context);
    }
    // The comparisons above are case-sensitive, so "T" or "Dixon" ends here as well.
    return badInput(
        context,
        QStringLiteral("Nieznany rodzaj wartości krytycznej: %1 (t, f, dixon, grubbs)").arg(kind));
}

} // namespace lomira::cli
