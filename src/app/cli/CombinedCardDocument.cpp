/*
 * Prints the combined report of a control card with the sections chosen by --sekcje.
 * CombinedDocumentSections checks the card type and reads the choice; PrintCombinedDocument takes
 * the result with an opened CardSource, finds the card to compare with when a test needs one, and
 * runs the report.
 */
#include "app/cli/CombinedCardDocument.h"

#include "app/cli/PreviousCardComparison.h"
#include "base/ConsolePrompt.h"
#include "cards/CardComputation.h"
#include "reports/cards/CombinedCardReport.h"

#include <algorithm>

namespace lomira::cli {

namespace {

const QString kSekcje = QStringLiteral("--sekcje");

Result<SekcjeRaportuLaczonego> parseSections(const CliArguments& args) {
    const std::optional<QString> lista = args.value(kSekcje);
    if (!lista)
        return SekcjeRaportuLaczonego{};
    // Naming sections starts from none, whereas leaving the option out keeps the struct's
    // defaults. Thus "karta, t" sets just those two fields: each name is trimmed, looked up in the
    // table and switched on through its member pointer. Repeating a name changes nothing.
    SekcjeRaportuLaczonego sekcje{false, false, false, false, false, false};
    for (const QString& nazwa : lista->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto znana =
            std::find_if(kOpisySekcjiRaportuLaczonego.begin(), kOpisySekcjiRaportuLaczonego.end(),
                         [&nazwa](const OpisSekcjiRaportuLaczonego& s) {
                             return nazwa.trimmed() == QLatin1String(s.nazwaWPoleceniu);
                         });
        if (znana == kOpisySekcjiRaportuLaczonego.end())
            return Result<SekcjeRaportuLaczonego>::failure(
                QStringLiteral("Nieznana część raportu: %1 (dozwolone: karta, dixon, grubbs, t, "
                               "f, sygnaly)")
                    .arg(nazwa));
        sekcje.*znana->pole = true;
    }
    return sekcje;
}

// The compared card of the tests: the one the options name becomes the card's previous card.
Result<std::optional<int>> comparedCard(TLomiraVD& karta, CardSource& source,
                                        const CliArguments& args, const CardRequest& request,
                                        CliContext& context) {
    using Compared = Result<std::optional<int>>;
    if (WantsPreviousCard(args)) {
        CardSource previous;
        if (const Status opened = OpenPreviousCard(previous, args, request, context); !opened)
            return Compared::failure(opened.error());
        // `previous` is destroyed at the end of this block, so its card has to be taken into the
        // first compared slot here. A previous card named by the options comes before the compared
        // cards stored with the study.
        karta.Dodatkowe(1).Assign(previous.card());
        karta.ile_porown_kart = 1;
        return std::optional<int>(1);
    }
    if (karta.ile_porown_kart < 1)
        return std::optional<int>();
    if (const Status read = source.readComparedCards(); !read)
        return Compared::failure(read.error());
    // The first compared card is used, however many the study has; an empty optional above means
    // there is none.
    return std::optional<int>(1);
}

} // namespace

QStringList CombinedDocumentOptions() {
    return PreviousCardOptions() << kSekcje;
}

Result<SekcjeRaportuLaczonego> CombinedDocumentSections(const CliArguments& args,
                                                        const CardRequest& request) {
    // request.typ must be final: for a stored card without --typ it is still the default cShewhart
    // until CardSource::open has read the study.
    if (!MaGraniceKarty(request.typ))
        return Result<SekcjeRaportuLaczonego>::failure(QStringLiteral(
            "Raport łączony jest tylko dla kart shewhart, slepa, zakres i powtorzone"));
    return parseSections(args);
}

Status PrintCombinedDocument(ReportScript& script, CardSource& source,
                             const SekcjeRaportuLaczonego& sekcje, const CliArguments& args,
                             const CardRequest& request, const CardReportSettings& settings,
                             CliContext& context) {
    TLomiraVD& karta = source.card();
    std::optional<int> k;
    // Only the t and F tests compare two cards, so other sections neither open a previous card nor
    // read the stored ones.
    if (sekcje.testT || sekcje.testF) {
        const Result<std::optional<int>> compared =
            comparedCard(karta, source, args, request, context);
        if (!compared)
            return Status::failure(compared.error());
        k = *compared;
    }
    ConsolePrompt prompt(context.err);
    // A copy takes the level from --p for the t test alone; the other levels stay as the context
    // has them.
    TestProbabilities poziomy = context.probabilities;
    poziomy.t = request.poziom;
    CombinedReportContext report{settings, poziomy, prompt, [k] { return k; }};
    // A returned value means failure here, and an empty optional means the report was printed.
    if (const std::optional<CombinedReportFailure> failure =
            PrintCombinedCardReport(script, karta, sekcje, report))
        return Status::failure(failure->caption + QStringLiteral(": ") + failure->text);
    return success();
}

} // namespace lomira::cli
