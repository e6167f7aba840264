/*
 * Writes one document about a control card to a file, chosen by the first argument. The arguments
 * are parsed into an output and a card request, the card is opened from its source, and one print
 * function fills a script that is then saved. Whether the document suits the card's type is
 * checked before opening when the type is known, and again once the card is open. The printed card
 * belongs to the source, which therefore has to live until printing is done.
 */
#include "app/cli/CardDocuments.h"

#include "app/cli/CardRequest.h"
#include "app/cli/CombinedCardDocument.h"
#include "app/cli/ReportFileOutput.h"
#include "app/core/CardOptionsSettings.h"
#include "app/settings/StartupSettings.h"
#include "base/AppFolders.h"
#include "base/IniFile.h"
#include "reports/cards/BlankCardReport.h"
#include "reports/cards/CusumReport.h"
#include "reports/cards/RangeCardReport.h"
#include "reports/cards/RepeatedSamplesReport.h"
#include "reports/cards/ShewhartReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/script/ReportScript.h"

namespace lomira::cli {

namespace {

// The names IsCardDocument accepts. RunCardDocument does not test for an unknown name itself: what
// is none of the other three is printed as "karta", so callers should ask IsCardDocument first.
const QStringList kCardDocuments{QStringLiteral("karta"), QStringLiteral("cusum"),
                                 QStringLiteral("sygnaly"), QStringLiteral("laczony")};

// Picks the report by the type of the opened card, not by the type in the request. The request is
// used only for the range card, which needs its zakres as well.
Status printCardReport(ReportScript& script, TLomiraV& karta, const CardRequest& request,
                       const CardReportSettings& settings) {
    switch (karta.typ_danych) {
    case cShewhart:
        return PrintShewhartReport(script, karta, settings, true);
    case cKartaProbSlepych:
        return PrintBlankCardReport(script, karta, settings, true);
    case cKartaZakresu:
        return PrintRangeCardReport(script, karta, request.zakres, settings, true);
    case cKartaProbPowtorz:
        return PrintRepeatedSamplesReport(script, karta, settings, true);
    // The types not listed above, the CUSUM card among them, get the CUSUM table.
    default:
        return PrintCusumReport(script, karta, settings);
    }
}

// Whether the card's type has the document; the combined report's sections when it is one.
Result<std::optional<SekcjeRaportuLaczonego>>
documentOfType(const QString& document, const CliArguments& args, const CardRequest& request) {
    using Fits = Result<std::optional<SekcjeRaportuLaczonego>>;
    // There are three outcomes: a failure when the document does not suit the type, success with
    // an empty optional for a plain document, and success with sections for "laczony". Callers
    // must test the result before the optional, as an empty optional is no error.
    if (document == QLatin1String("sygnaly") && request.typ == cCusum)
        return Fits::failure(QStringLiteral("Sygnały ostrzegawcze są tylko dla kart z granicami"));
    if (document != QLatin1String("laczony"))
        return std::optional<SekcjeRaportuLaczonego>();
    // The sections depend on the options and on the request's type, so a wrong choice of sections
    // is refused here, before anything is printed.
    const Result<SekcjeRaportuLaczonego> chosen = CombinedDocumentSections(args, request);
    if (!chosen)
        return Fits::failure(chosen.error());
    return std::optional<SekcjeRaportuLaczonego>(*chosen);
}

} // namespace

bool IsCardDocument(const QString& name) {
    return kCardDocuments.contains(name);
}

QString CardDocumentsHelp() {
    return QStringLiteral(
        "raport karta|cusum|sygnaly --typ TYP [opcje polecenia karta]\n"
        "       (bez --typ karta z bazy ma swój własny typ)\n"
        "       (PLIK | --baza PLIK_BAZY --id N) (--rtf|--html|--pdf WYJSCIE)\n"
        "  karta      raport karty jej typu (karta cusum: tabela CUSUM)\n"
        "  cusum      tabela CUSUM: ri, xi, ich odchylenie względne i suma skumulowana\n"
        "  sygnaly    testy sygnałów ostrzegawczych PN-ISO 8258 (karty shewhart, slepa,\n"
        "             zakres, powtorzone)\n"
        "  laczony    raport łączony karty: --sekcje karta,dixon,grubbs,t,f,sygnaly (domyślnie\n"
        "             wszystkie, w tej kolejności); testy T i F względem --poprzednia PLIK2,\n"
        "             --poprzednia-id N2 albo poprzedniej karty zapisanej z kartą\n");
}

int RunCardDocument(const QStringList& args, CliContext& context) {
    // value(0) gives an empty string for an empty list where at(0) would not be allowed, so a call
    // without arguments goes on to the parser.
    const QString document = args.value(0);
    const Result<CliArguments> parsed = CliArguments::parse(
        args.mid(1), CardRequestFlags() << QStringLiteral("--json"),
        CardRequestOptions() << CombinedDocumentOptions() << QStringLiteral("--rtf")
                             << QStringLiteral("--html") << QStringLiteral("--pdf"));
    if (!parsed)
        return badInput(context, parsed.error());
    const Result<ReportOutput> output = ReportOutputOf(*parsed);
    if (!output)
        return badInput(context, output.error());
    // With no file kind there is nothing to write to. This is found before the card is opened, so
    // the user gets the hint about the other command without waiting for a database.
    if (!output->kind)
        return badInput(context, QStringLiteral("Dokumenty kart zapisuje się do pliku (--rtf, "
                                                "--html, --pdf); liczby karty podaje polecenie "
                                                "karta --json"));
    const Result<CardRequest> parsedRequest = ParseCardRequest(*parsed, context);
    if (!parsedRequest)
        return badInput(context, parsedRequest.error());
    CardRequest request = *parsedRequest;
    // With the type given in the arguments, a mismatch is refused without opening a file or
    // database: "sygnaly" for a CUSUM card ends here. When the type is to come from the stored
    // card, request.typ cannot be relied on yet and the check waits.
    if (!request.typZBadania)
        if (const auto fits = documentOfType(document, *parsed, request); !fits)
            return badInput(context, fits.error());
    CardSource source;
    if (const Status opened = source.open(*parsed, request, context); !opened)
        return badInput(context, opened.error());
    // Again for the stored card's own type, when --typ was left out.
    const Result<std::optional<SekcjeRaportuLaczonego>> fits =
        documentOfType(document, *parsed, request);
    if (!fits)
        return badInput(context, fits.error());
    const std::optional<SekcjeRaportuLaczonego> sekcje = *fits;

    // The same settings file serves three purposes: the report settings and fonts, the page of the
    // script, and the saving at the end.
    const QString settingsFile = AppFolders::forThisProcess().UserSettingsFile();
    IniFile userSettings(settingsFile);
    CardReportSettings settings = CardReportSettingsZUstawien(ReadStartupSettings(userSettings),
                                                              ReadProgramFonts(userSettings));
    // These two choices from the request replace what the user's settings say, so the report
    // follows the options of this call. They have to be set after the settings are read and before
    // printing.
    settings.opcje.jakOdchyleniaKPS = request.opcje.jakOdchyleniaKPS;
    settings.opcje.rozstepBezwzgl = request.opcje.rozstepBezwzgl;
    ReportScript script(UnattendedReportPage(userSettings));
    TLomiraV& karta = source.card();
    // A filled optional means the combined report and is tested first. "cusum" prints the CUSUM
    // table whatever the card's type, while "karta" follows the type: a cShewhart card gives the
    // CUSUM table for the first and the Shewhart report for the second.
    const Status printed =
        sekcje ? PrintCombinedDocument(script, source, *sekcje, *parsed, request, settings, context)
        : document == QLatin1String("sygnaly") ? PrintWarningSignals(script, karta, settings, true)
        : document == QLatin1String("cusum")   ? PrintCusumReport(script, karta, settings)
                                               : printCardReport(script, karta, request, settings);
    // A report that could not be printed ends here, so no partly filled script is saved.
    if (!printed)
        return badInput(context, printed.error());
    // The exit code of the command is the one that saving returns.
    return SaveReportOutput(script, *output, settingsFile, context);
}

} // namespace lomira::cli
