/*
 * Parses the arguments of one report request, opens the calibration curve they name and either
 * prints its numbers as JSON or builds a report script and saves it. The run goes in a fixed
 * order: options are parsed and checked first, then the user settings are read, then the
 * environment is filled, and after that the curve is opened with it. The chosen document decides
 * which calculation follows. JSON branches return from inside the switch, while file branches fill
 * the shared script and fall through to one save at the end.
 */
#include "app/cli/RaportCommand.h"

#include "app/cli/CardDocuments.h"
#include "app/cli/CliArguments.h"
#include "app/cli/CurveSource.h"
#include "app/cli/RaportJson.h"
#include "app/cli/ReportFileOutput.h"
#include "app/settings/StartupSettings.h"
#include "base/AppFolders.h"
#include "base/IniFile.h"
#include "base/NumberParse.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/ConfidenceBandReport.h"
#include "reports/calibration/CorrelationReport.h"
#include "reports/calibration/LinearityReport.h"
#include "reports/calibration/RegressionReport.h"
#include "reports/calibration/StudyCurve.h"
#include "reports/script/ReportScript.h"

#include <QJsonDocument>
#include <memory>
#include <optional>

namespace lomira::cli {

namespace {

// The order must match kReportDocuments, because run casts an index in that list to this type:
// "liniowosc" is at index 2 and so becomes Liniowosc.
enum class Document { Dane, Korelacja, Liniowosc, Pasmo };

const QStringList kReportDocuments{QStringLiteral("dane"), QStringLiteral("korelacja"),
                                   QStringLiteral("liniowosc"), QStringLiteral("pasmo")};
const QString kCalculationError = QStringLiteral("Wystąpił błąd w czasie obliczeń: ");

// Stops at the first text that does not parse and returns its error. An empty list gives an empty
// vector and no error, which run relies on to see that --x or --y was not given.
Result<std::vector<double>> Numbers(const QStringList& texts, QChar separator) {
    std::vector<double> numbers;
    for (const QString& text : texts) {
        const Result<double> number = ParseNumberChecked(text, separator);
        if (!number)
            return Result<std::vector<double>>::failure(number.error());
        numbers.push_back(*number);
    }
    return numbers;
}

// Returns the success code so that a JSON branch can end the command in one statement, without
// reaching the file save at the end of run.
int WriteJson(CliContext& context, const QJsonObject& json) {
    context.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return kExitOk;
}

} // namespace

QString RaportCommand::summary() const {
    return QStringLiteral("raport obliczeń krzywej kalibracji, porównanie korelacji, test "
                          "liniowości, przedział ufności");
}

// The help of the card documents is appended because run hands those documents on under the same
// command name.
QString RaportCommand::help() const {
    return QStringLiteral(
        "raport dane|korelacja|liniowosc|pasmo [--wzor N] [--log] [--tryb 0|1] [--p 95|99]\n"
        "       (PLIK | --baza PLIK_BAZY --id N) (--rtf|--html|--pdf WYJSCIE | --json)\n"
        "  dane       raport obliczeń krzywej: dane, statystyki, granice wykrywalności\n"
        "  korelacja  porównanie korelacji dla różnych równań regresji\n"
        "  liniowosc  test liniowości wg PN-ISO 8466-1\n"
        "  pasmo      przedział ufności obliczonych wartości; --x STĘŻENIE albo --y ODCZYT\n"
        "             (powtarzane), --m M: liczba powtórzeń odczytu próbki (domyślnie 0)\n"
        "  PLIK       poziomy kalibracji w formacie polecenia krzywa (\"-\" czyta wejście)\n"
        "  --baza, --id  krzywa kalibracji zapisana w bazie danych\n"
        "  --wzor N   wzór regresji (0..6) zamiast wzoru badania (domyślnie 1: Y=a+b*X)\n"
        "  --log      dopasowanie względem log10 X (tylko dla PLIK)\n"
        "  --tryb     0: odchylenie ze średnich odczytów, 1: z pojedynczych odczytów\n"
        "  --p        poziom ufności rozkładów t i F (pasmo: domyślnie 95)\n"
        "  --rtf, --html, --pdf  zapis dokumentu (PDF ze stronami, nagłówkiem i stopką)\n"
        "  --json     liczby dokumentu w formacie JSON\n"
        "Badanie, którego nie można obliczyć, kończy się komunikatem i kodem 2.\n") +
           CardDocumentsHelp();
}

int RaportCommand::run(const QStringList& args, CliContext& context) {
    // This must come before the parsing below, which knows just the calibration options; a card
    // document gets the whole argument list, its own name included.
    if (!args.isEmpty() && IsCardDocument(args.front()))
        return RunCardDocument(args, context);
    // The first list holds switches without a value, the second the options that take one.
    const auto parsed = CliArguments::parse(
        args, {QStringLiteral("--log"), QStringLiteral("--json")},
        {QStringLiteral("--wzor"), QStringLiteral("--tryb"), QStringLiteral("--p"),
         QStringLiteral("--x"), QStringLiteral("--y"), QStringLiteral("--m"),
         QStringLiteral("--baza"), QStringLiteral("--id"), QStringLiteral("--rtf"),
         QStringLiteral("--html"), QStringLiteral("--pdf")});
    if (!parsed)
        return badInput(context, parsed.error());
    // A missing name and an unknown name both give -1, so one check below covers the two before
    // the cast to Document.
    const qsizetype documentIndex = parsed->positional().isEmpty()
                                        ? -1
                                        : kReportDocuments.indexOf(parsed->positional().front());
    if (documentIndex < 0)
        return badInput(context,
                        QStringLiteral("Podaj dokument: dane, korelacja, liniowosc albo pasmo"));
    const auto document = static_cast<Document>(documentIndex);
    // The options are all parsed before any is judged. An absent option is replaced by its default
    // text, so the default passes through the same range check as a typed value.
    const Result<ReportOutput> output = ReportOutputOf(*parsed);
    const Result<int> tryb =
        parseInteger(parsed->value(QStringLiteral("--tryb")).value_or(QStringLiteral("0")),
                     QStringLiteral("Tryb"), 0, 1);
    const Result<int> m =
        parseInteger(parsed->value(QStringLiteral("--m")).value_or(QStringLiteral("0")),
                     QStringLiteral("Liczba powtórzeń"), 0, kMaxOdczytow);
    const Result<int> wzor =
        parseInteger(parsed->value(QStringLiteral("--wzor")).value_or(QStringLiteral("1")),
                     QStringLiteral("Wzór"), kOdzera, kWielomian3st);
    // Without --p the t and F tests keep the levels of the context, while the band starts from 95%
    // whatever the context says.
    const Result<Tprawd_testu> pT = parsed->probability(context.probabilities.t);
    const Result<Tprawd_testu> pF = parsed->probability(context.probabilities.f);
    const Result<Tprawd_testu> pBand = parsed->probability(Tprawd_testu::p95);
    const Result<std::vector<double>> xs =
        Numbers(parsed->values(QStringLiteral("--x")), context.decimalSeparator);
    const Result<std::vector<double>> ys =
        Numbers(parsed->values(QStringLiteral("--y")), context.decimalSeparator);
    // The first non-empty text in this order is the one reported, so a wrong output choice is
    // named before a wrong number. A result that succeeded must give an empty error here.
    for (const QString& error : {output.error(), tryb.error(), m.error(), wzor.error(), pT.error(),
                                 xs.error(), ys.error()}) {
        if (!error.isEmpty())
            return badInput(context, error);
    }
    const bool band = document == Document::Pasmo;
    // The two sides are equal when both lists are empty and also when both are filled. With --x 2
    // --y 0 it compares false with false and refuses; with --x 2 alone it compares false with true
    // and goes on.
    if (band && xs->empty() == ys->empty())
        return badInput(context, QStringLiteral("Pasmo: podaj wartości --x albo --y, nie obie"));
    if (!band && (!xs->empty() || !ys->empty()))
        return badInput(context, QStringLiteral("Opcje --x i --y dotyczą tylko pasma"));

    const QString settingsFile = AppFolders::forThisProcess().UserSettingsFile();
    IniFile userSettings(settingsFile);
    const StartupSettings startup = ReadStartupSettings(userSettings);
    // The detection and quantification multipliers come from the startup settings, so those have
    // to be read first.
    const CalibrationReportSettings settings = ReadCalibrationReportSettings(
        userSettings, startup.detectionLimitMultiplier, startup.quantificationLimitMultiplier);

    // Declared before source, so it is destroyed after it: a stored curve keeps using this
    // environment for as long as it lives.
    StudyEnvironment env;
    env.rsdKrzywej = *tryb;
    // The whole set is copied first and then its t and F levels are replaced. In the opposite
    // order the copy would overwrite the levels given with --p.
    env.regresja.probabilities = context.probabilities;
    env.regresja.probabilities.t = *pT;
    env.regresja.probabilities.f = *pF;
    env.regresja.precisionOfCalibrationOnly = startup.precisionOfCalibrationOnly;
    env.regresja.decimalSeparator = context.decimalSeparator;
    CurveSource source;
    // The first positional argument is the document name, so mid(1) leaves the input file, or
    // nothing when the curve comes from a database.
    const Result<TLomiraV*> opened =
        source.open(*parsed, parsed->positional().mid(1), env, context);
    if (!opened)
        return badInput(context, opened.error());
    TLomiraV& study = **opened;
    // The formula is replaced just when --wzor was typed. The parsed default of 1 is not applied
    // here, otherwise it would override the formula saved with a stored study.
    if (parsed->value(QStringLiteral("--wzor")))
        study.domyslny_wzor = static_cast<TWariantWzoru>(*wzor);

    ReportScript script(UnattendedReportPage(userSettings));
    // An output without a file kind is the JSON choice; the script then stays empty and is never
    // saved.
    const bool json = !output->kind;
    switch (document) {
    case Document::Dane:
        if (json) {
            // The JSON rows are read from a computed study, so the curve is calculated here first.
            // The printing branch gets its failure from PrintRegressionReport instead.
            if (!study.Obliczenie_krzywej(study.domyslny_wzor))
                return badInput(context, kCalculationError + study.errorstr);
            return WriteJson(context,
                             StatisticsJson(StatisticsRows(study, StudyCurveFacts(study, settings),
                                                           settings.options)));
        }
        if (const Status printed = PrintRegressionReport(script, study, settings); !printed)
            return badInput(context, kCalculationError + printed.error());
        break;
    case Document::Korelacja:
        if (json)
            return WriteJson(context,
                             CorrelationJson(CompareCorrelation(study, StudyFitter(study))));
        PrintCorrelationComparison(script, study, settings);
        break;
    case Document::Liniowosc:
        if (json) {
            // The test can fail in two ways: with no result at all, or with a result whose
            // niewykonalny text says why it cannot be done. Both end as bad input, and numbers are
            // written only past both checks.
            const auto test = TestLinearity(study, study.IlePoziomowKrzywej(),
                                            env.regresja.probabilities.f, StudyFitter(study));
            if (!test)
                return badInput(context, test.error());
            if (!test->niewykonalny.isEmpty())
                return badInput(context, test->niewykonalny);
            return WriteJson(context, LinearityJson(*test));
        }
        if (const Status printed = PrintLinearityTest(script, study, settings); !printed)
            return badInput(context, printed.error());
        break;
    case Document::Pasmo: {
        // The band is the straight line's uncertainty; other formulas have no such model.
        if (!IsStraightLine(study.domyslny_wzor))
            return badInput(context,
                            QStringLiteral("Opcja dostępna tylko dla liniowych równań regresji"));
        // The curve has to be computed with the formula just checked before the band is taken from
        // it.
        if (!study.Obliczenie_krzywej(study.domyslny_wzor))
            return badInput(context, kCalculationError + study.errorstr);
        // Exactly one list is filled at this point, so an empty xs means readings were given. With
        // --y 0.35 the mode is Odczyt and ys is passed on.
        const BandInput mode = xs->empty() ? BandInput::Odczyt : BandInput::Stezenie;
        const auto rows =
            StudyConfidenceBand(study, mode, mode == BandInput::Stezenie ? *xs : *ys, *m, *pBand);
        if (json)
            return WriteJson(context, BandJson(rows));
        PrintConfidenceBand(script, study, settings, mode, rows);
        break;
    }
    }
    // Reached by the file outputs alone, which is why the output's kind is sure to hold a value
    // there.
    return SaveReportOutput(script, *output, settingsFile, context);
}

} // namespace lomira::cli
