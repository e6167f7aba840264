/*
 * Runs the Dixon or Grubbs outlier test on the numbers of a file or on a study stored in a
 * database. run() settles the test and the level first, then splits: a stored study is handed
 * whole to ScreenStoredStudy, while a file is read into a TOutLiersTest and tested here. The test
 * object then holds the rejected and accepted values, and the text and JSON output both read from
 * it, so the test has to run before any output is built. Dixon also yields report lines, Grubbs a
 * statistic and critical value per case.
 */
#include "app/cli/OdrzutyCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/InputText.h"
#include "app/cli/NumberListReader.h"
#include "app/cli/StoredStudyOutliers.h"
#include "base/ConsolePrompt.h"
#include "base/NumberFormat.h"
#include "stats/TOutLiersTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <limits>

namespace lomira::cli {

namespace {

struct GrubbsCaseName {
    TWynGrubbsa kind;
    const char* name;
};

// One table gives the names and their order for the text output and the keys for the JSON, so the
// two cannot drift apart. Its size comes from kGrubbsCases: a new case needs a row here, because a
// row left out would be zero-filled and have a null name.
constexpr std::array<GrubbsCaseName, kGrubbsCases> kGrubbsCaseNames = {{
    {gorny, "gorny"},
    {dolny, "dolny"},
    {obustronny, "obustronny"},
    {podwojny_gorny, "podwojny_gorny"},
    {podwojny_dolny, "podwojny_dolny"},
}};

QString caseName(TWynGrubbsa kind) {
    for (const GrubbsCaseName& c : kGrubbsCaseNames) {
        if (c.kind == kind)
            return QString::fromLatin1(c.name);
    }
    // A kind that is not in the table gives an empty name.
    return {};
}

QJsonArray valuesJson(const TTablicaDG& items) {
    QJsonArray array;
    for (const T1PozDG& item : items)
        array.append(item.v);
    return array;
}

Result<std::vector<double>> readInput(const QString& path, CliContext& context) {
    const Result<QString> text = ReadInputText(path, context.in);
    if (!text)
        return Result<std::vector<double>>::failure(text.error());
    // QTextStream reads through a pointer to a modifiable QString, hence the copy, which has to
    // live until ReadNumberList returns.
    QString content = *text;
    QTextStream stream(&content);
    return ReadNumberList(stream);
}

void printGrubbsText(const TOutLiersTest& test, CliContext& context) {
    const QChar separator = context.decimalSeparator;
    for (const GrubbsCaseName& c : kGrubbsCaseNames) {
        // The longest names, such as podwojny_gorny, have 14 characters, so a width of 15 keeps
        // the G column aligned. A longer name would not be cut but would push its row to the
        // right.
        context.out << QStringLiteral("%1 G = %2  Gkryt = %3")
                           .arg(QString::fromLatin1(c.name).leftJustified(15),
                                FormatRounded(3, 4, test.Gobl(c.kind), separator),
                                FormatRounded(3, 3, test.Gkryt(c.kind), separator))
                    << Qt::endl;
    }
    context.out << QStringLiteral("Najgorszy przypadek: ") << caseName(test.NajgorszyGrubbs())
                << Qt::endl;
}

// Gives the same pairs as printGrubbsText, keyed by case name and without rounding.
QJsonObject grubbsJson(const TOutLiersTest& test) {
    QJsonObject statistics;
    for (const GrubbsCaseName& c : kGrubbsCaseNames) {
        statistics.insert(QString::fromLatin1(c.name),
                          QJsonObject{{QStringLiteral("G"), test.Gobl(c.kind)},
                                      {QStringLiteral("Gkryt"), test.Gkryt(c.kind)}});
    }
    return statistics;
}

} // namespace

QString OdrzutyCommand::summary() const {
    return QStringLiteral("testy odrzutów Dixona i Grubbsa na liczbach z pliku");
}

QString OdrzutyCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli odrzuty --test dixon|grubbs [--p 95|99] [--json] PLIK\n"
        "       lomira-cli odrzuty --test dixon|grubbs [--p 95|99] [--json] --baza PLIK_BAZY "
        "--id N\n\n"
        "Przeprowadza test Dixona (do trzech iteracji) albo test Grubbsa (jedno przejście)\n"
        "na liczbach z PLIKU (\"-\" czyta standardowe wejście): jedna lub więcej w wierszu,\n"
        "rozdzielone odstępami, tabulatorami lub średnikami, z przecinkiem albo kropką\n"
        "dziesiętną. Wypisuje przebieg testu, wartości odrzucone i przyjęte oraz średnią\n"
        "przyjętych. Z --json: {\"odrzucone\": [...], \"przyjete\": [...], \"srednia\": x},\n"
        "dla testu Grubbsa także statystyki i wartości krytyczne.\n"
        "Bez --p test Grubbsa używa prawdopodobieństwa z ustawień użytkownika.\n"
        "Z --baza i --id bada zapisane badanie N tak, jak raport programu: powtórzenia stężeń\n"
        "krzywej, odczyty poziomów, wyniki kart, oba zakresy, rozstępy, dodatki wzorca;\n"
        "dla każdego zbioru wartości odrzucone, przyjęte i średnią. Z --json:\n"
        "{\"zbiory\": [{\"naglowek\", \"punkt\", \"zakres\", \"wartosci\", \"odrzucone\",\n"
        "\"przyjete\", \"srednia\"}], \"odrzuconych\": n}.\n");
}

int OdrzutyCommand::run(const QStringList& rawArgs, CliContext& context) {
    const Result<CliArguments> parsed =
        CliArguments::parse(rawArgs, {QStringLiteral("--json")},
                            {QStringLiteral("--test"), QStringLiteral("--p"),
                             QStringLiteral("--baza"), QStringLiteral("--id")});
    if (!parsed)
        return badInput(context, parsed.error());
    const CliArguments& args = *parsed;
    // A missing --test becomes an empty text, matches neither name and gets the same message as an
    // unknown one.
    const QString testName = args.value(QStringLiteral("--test")).value_or(QString());
    const bool dixon = testName == QLatin1String("dixon");
    if (!dixon && testName != QLatin1String("grubbs"))
        return badInput(context, QStringLiteral("Podaj test: --test dixon albo --test grubbs."));
    // Tested before the level is parsed, so Dixon refuses --p whatever its value is.
    if (dixon && args.value(QStringLiteral("--p")))
        return badInput(context,
                        QStringLiteral("Tablica Dixona ma jeden poziom; opcja --p nie dotyczy."));
    const Result<Tprawd_testu> level = args.probability(context.probabilities.grubbs);
    if (!level)
        return badInput(context, level.error());
    // The database and a file exclude each other. ScreenStoredStudy receives the context and
    // produces the output for this branch itself; its exit code is passed on unchanged.
    if (const std::optional<QString> baza = args.value(QStringLiteral("--baza"))) {
        if (!args.positional().isEmpty())
            return badInput(context, QStringLiteral("Podaj PLIK albo --baza z --id, nie oba."));
        // Study numbers start at 1, so 0 and negative numbers are refused before the database is
        // touched.
        const Result<int> id = parseInteger(args.value(QStringLiteral("--id")).value_or(QString()),
                                            QStringLiteral("Numer badania (--id)"), 1,
                                            std::numeric_limits<int>::max());
        if (!id)
            return badInput(context, id.error());
        return ScreenStoredStudy(*baza, *id, dixon ? OutlierTest::Dixon : OutlierTest::Grubbs,
                                 *level, args.has(QStringLiteral("--json")), context);
    }
    // Without this check an --id given next to a file would be ignored silently and the user would
    // get results for the wrong data.
    if (args.value(QStringLiteral("--id")))
        return badInput(context, QStringLiteral("Opcja --id wymaga --baza PLIK_BAZY."));
    if (args.positional().size() != 1)
        return badInput(
            context, QStringLiteral("Podaj jeden PLIK z liczbami (\"-\" to standardowe wejście)."));
    const Result<std::vector<double>> numbers = readInput(args.positional().first(), context);
    if (!numbers)
        return badInput(context, numbers.error());
    // With fewer values neither test has a critical value, so its "kept" list and mean
    // would be a verdict nobody reached.
    constexpr std::size_t kFewestValues = 3;
    // Two numbers in the file stop here with a message stating that 3 are needed and 2 were given.
    if (numbers->size() < kFewestValues)
        return badInput(context,
                        QStringLiteral("Test %1 wymaga co najmniej %2 wyników, a podano: %3")
                            .arg(dixon ? QStringLiteral("Dixona") : QStringLiteral("Grubbsa"))
                            .arg(kFewestValues)
                            .arg(numbers->size()));

    TOutLiersTest test;
    // Values are numbered from 1 in the order they were read, since the counter is raised before
    // each use.
    int nr = 0;
    for (const double value : *numbers)
        test.Add(value, ++nr);
    const bool json = args.has(QStringLiteral("--json"));
    // Filled by the Dixon test alone. For Grubbs it stays empty, so the loop that prints it
    // further down writes nothing.
    QStringList lines;
    if (dixon) {
        test.ObliczDixona(lines, context.decimalSeparator);
    } else if (const Status tested = test.ObliczGrubbsa(*level); !tested) {
        // The input was accepted by now, so a failing test ends with kExitFailed instead of going
        // through badInput.
        ConsolePrompt(context.err)
            .error(QStringLiteral("Wystapił błąd w czasie testu Grubbsa"), tested.error());
        return kExitFailed;
    }

    if (json) {
        QJsonObject result{{QStringLiteral("odrzucone"), valuesJson(test.odrzuc())},
                           {QStringLiteral("przyjete"), valuesJson(test.X())},
                           {QStringLiteral("srednia"), test.SredniaPrzyj()}};
        // The three keys above are common to both tests. A consumer finds raport only for Dixon,
        // and p, statystyki and the rest only for Grubbs.
        if (dixon) {
            result.insert(QStringLiteral("raport"), QJsonArray::fromStringList(lines));
        } else {
            // Any level other than p99 is written as 95, so a further level would need its own
            // case here.
            result.insert(QStringLiteral("p"), *level == Tprawd_testu::p99 ? 99 : 95);
            result.insert(QStringLiteral("statystyki"), grubbsJson(test));
            result.insert(QStringLiteral("najgorszy"), caseName(test.NajgorszyGrubbs()));
            result.insert(QStringLiteral("srednia_zbioru"), test.srednia());
            result.insert(QStringLiteral("odchylenie"), test.odchyl());
        }
        context.out << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
        return kExitOk;
    }
    const QChar separator = context.decimalSeparator;
    for (const QString& line : lines)
        context.out << line << Qt::endl;
    if (!dixon)
        printGrubbsText(test, context);
    // Printed for both tests after their own details. The mean belongs to the accepted values
    // only, so it matches the list above it and not the whole input.
    context.out << QStringLiteral("Odrzucone: ") << OutlierValuesText(test.odrzuc(), separator)
                << Qt::endl
                << QStringLiteral("Przyjęte: ") << OutlierValuesText(test.X(), separator)
                << Qt::endl
                << QStringLiteral("Średnia przyjętych: ")
                << FormatSignificant(5, 1e10, test.SredniaPrzyj(), separator) << Qt::endl;
    return kExitOk;
}

} // namespace lomira::cli
