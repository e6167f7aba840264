/*
 * Computes one control card and reports its limits, CUSUM sums and warning signals as text or
 * JSON. The request is parsed, CardSource loads the card, and compute() gathers the results in a
 * CardResult, whose optional parts tell the report functions what the card type provides. The
 * reports also read the mean, SD and range values that the computation leaves in the study itself,
 * so they must run after compute() and before a comparison with a previous card. Recovery cards
 * branch off early to runRecovery(), which uses its own computation and output.
 */
#include "app/cli/KartaCommand.h"

#include "app/cli/CardRequest.h"
#include "app/cli/PreviousCardComparison.h"
#include "app/cli/RecoveryCardOutput.h"
#include "base/NumberFormat.h"
#include "cards/CardComputation.h"
#include "cards/CardLimits.h"
#include "cards/CusumCard.h"
#include "cards/MeanCard.h"
#include "cards/RecoveryCard.h"
#include "cards/RepeatedSamplesCard.h"
#include "cards/WarningSignals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <optional>

namespace lomira::cli {

namespace {

// The card as computed, with what its report lines need.
struct CardResult {
    // Empty for a card type without limits. The reports test this before using the limits or the
    // signals.
    std::optional<TDanedoSygnOstrz> dane;
    // Element t - 1 holds the point numbers found by test t. The lists stay empty when dane is
    // absent, which must not be read as tests that found nothing.
    std::array<Tlicznik, kLiczbaTestow> sygnaly;
    std::optional<std::vector<double>> cusum;
    // Set only for a card with limits and a reference value, so code that finds it set may
    // dereference the request's wzorzec.
    std::optional<PorownanieZWzorcem> porownanie;
};

Result<CardResult> compute(TLomiraV& card, const CardRequest& r) {
    CardResult result;
    // The study's current range is set before any computation, so that it agrees with the range
    // passed to the calls below.
    card.Srodowisko().biezacyZakres = r.zakres;
    if (MaGraniceKarty(r.typ)) {
        Result<TDanedoSygnOstrz> dane = DaneSygnalow(card, r.zakres, r.opcje);
        // The card type's own error title is put in front, so the user sees which kind of card
        // failed.
        if (!dane)
            return Result<CardResult>::failure(TytulBleduKarty(r.typ) + QStringLiteral(": ") +
                                               dane.error());
        // Tests are numbered from 1 and the array from 0, so test 1 lands in element 0.
        for (int t = 1; t <= kLiczbaTestow; ++t)
            result.sygnaly.at(static_cast<std::size_t>(t - 1)) = PunktyTestu(t, *dane);
        // Must follow DaneSygnalow(): the size comes from its result. The count passed is the
        // number of values in dane, not card.ile(), matching the n that the reports print.
        if (r.wzorzec)
            result.porownanie =
                PorownajZWzorcem(card.srednia, card.odchyl, static_cast<int>(dane->wart.size()),
                                 *r.wzorzec, r.poziom);
        // Moved last because the signal tests and the comparison above still read dane.
        result.dane = std::move(dane).value();
    }
    // Outside the limits branch, so a card type may have sums, limits or both.
    if (MaCusum(r.typ))
        result.cusum = SumyCusum(card, r.zakres, r.opcje);
    return result;
}

// An empty vector becomes an empty array. Where a value is absent altogether, the caller writes
// null instead.
QJsonArray numbers(const std::vector<double>& values) {
    QJsonArray a;
    for (const double v : values)
        a.append(v);
    return a;
}

QJsonValue jsonReport(const TLomiraV& card, const CardRequest& r, const CardResult& c) {
    // This n is the study's point count. For a card with limits it is replaced below by the number
    // of values the limits rest on.
    QJsonObject o{{QStringLiteral("typ"), r.typName}, {QStringLiteral("n"), card.ile()}};
    const std::vector<QString> cardKeys{
        QStringLiteral("srednia"),         QStringLiteral("sd"),
        QStringLiteral("linia_centralna"), QStringLiteral("granice_dolne"),
        QStringLiteral("granice_gorne"),   QStringLiteral("sygnaly"),
        QStringLiteral("punkty_sygnalow")};
    // The keys are set to null up front so that each card type yields the same basic set, and a
    // reader can tell "not defined for this card" from an empty result.
    for (const QString& key : cardKeys)
        o.insert(key, QJsonValue::Null);
    if (c.dane) {
        const std::array<double, 6>& g = c.dane->granice;
        o.insert(QStringLiteral("n"), static_cast<int>(c.dane->wart.size()));
        o.insert(QStringLiteral("srednia"), card.srednia);
        o.insert(QStringLiteral("sd"), card.odchyl);
        o.insert(QStringLiteral("linia_centralna"), c.dane->srednia);
        // The six limits are stored as two runs going outwards from the centre line: 0 to 2 are
        // the lower 1, 2 and 3 SD limits and 3 to 5 the upper ones. With a centre of 10 and an SD
        // of 1 the arrays are 9, 8, 7 and 11, 12, 13.
        o.insert(QStringLiteral("granice_dolne"), numbers({g[0], g[1], g[2]}));
        o.insert(QStringLiteral("granice_gorne"), numbers({g[3], g[4], g[5]}));
        QJsonArray counts;
        QJsonArray points;
        // The two arrays run in parallel by test. If the first test found points 4 and 9, the
        // first count is 2 and the first list is [4, 9].
        for (const Tlicznik& s : c.sygnaly) {
            counts.append(static_cast<int>(s.size()));
            QJsonArray p;
            for (const int nr : s)
                p.append(nr);
            points.append(p);
        }
        o.insert(QStringLiteral("sygnaly"), counts);
        o.insert(QStringLiteral("punkty_sygnalow"), points);
    }
    // Written for each card type, as null when it has no sums.
    o.insert(QStringLiteral("cusum"), c.cusum ? QJsonValue(numbers(*c.cusum)) : QJsonValue());
    // The range is named only for a range card, and a value other than zGorny is reported as the
    // lower one.
    if (r.typ == cKartaZakresu)
        o.insert(QStringLiteral("zakres"),
                 r.zakres == zGorny ? QStringLiteral("gorny") : QStringLiteral("dolny"));
    if (r.typ == cKartaProbPowtorz) {
        o.insert(QStringLiteral("rozstep_bezwzgl"), card.Rbezwzgl);
        o.insert(QStringLiteral("rozstep_proc"), card.Rproc);
        o.insert(QStringLiteral("sd_powtarzalnosci"), card.odchyl_powtarz);
        QJsonArray lines;
        for (const TGraniceRozstepu& g : card.GraniceRozstepu)
            lines.append(QJsonObject{{QStringLiteral("nazwa"), g.nazwa},
                                     {QStringLiteral("wartosc"), g.wartosc}});
        o.insert(QStringLiteral("granice_rozstepu"), lines);
    }
    // The confidence interval is written whenever a comparison was made, but the t values only
    // when its inner flag porownanie is set. Without the flag the three t keys are left out, not
    // set to null.
    if (c.porownanie) {
        o.insert(QStringLiteral("wzorzec"), *r.wzorzec);
        o.insert(QStringLiteral("przedzial_ufnosci"), c.porownanie->przedzial);
        if (c.porownanie->porownanie) {
            o.insert(QStringLiteral("t_obl"), c.porownanie->tObl);
            o.insert(QStringLiteral("t_kryt"), c.porownanie->tKryt);
            o.insert(QStringLiteral("rozni_sie_od_wzorca"), c.porownanie->rozniSie);
        }
    }
    return o;
}

// Builds the same results as jsonReport() for reading, but leaves out the lines a card type has no
// values for instead of marking them as empty.
QString textReport(const TLomiraV& card, const CardRequest& r, const CardResult& c,
                   QChar separator) {
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    QStringList lines;
    if (c.dane) {
        const std::array<double, 6>& g = c.dane->granice;
        // The lines run from the highest limit down to the lowest, hence the index order 5, 4, 3,
        // 0, 1, 2: the upper half is stored from the centre outwards and has to be reversed.
        lines << QStringLiteral("Liczba wyników n = %1").arg(c.dane->wart.size())
              << QStringLiteral("Średnia = %1   SD = %2").arg(f(card.srednia), f(card.odchyl))
              << QStringLiteral("Linia centralna = ") + f(c.dane->srednia)
              << QStringLiteral("górna granica dopuszczalna = ") + f(g[5])
              << QStringLiteral("górna granica ostrzegawcza = ") + f(g[4])
              << QStringLiteral("+1 SD = ") + f(g[3]) << QStringLiteral("-1 SD = ") + f(g[0])
              << QStringLiteral("dolna granica ostrzegawcza = ") + f(g[1])
              << QStringLiteral("dolna granica dopuszczalna = ") + f(g[2]);
    } else {
        // Without limits there is no value list to count, so the study's own point count is shown.
        lines << QStringLiteral("Liczba wyników n = %1").arg(card.ile());
    }
    if (r.typ == cKartaProbPowtorz) {
        lines << QStringLiteral("Średni rozstęp Rśr = ") + f(card.Rbezwzgl)
              << QStringLiteral("Średni rozstęp R% = ") + f(card.Rproc) + QStringLiteral(" %")
              << QStringLiteral("Odchylenie standardowe powtarzalności sr = ") +
                     f(card.odchyl_powtarz);
        for (const TGraniceRozstepu& g : card.GraniceRozstepu)
            lines << QStringLiteral("Rozstęp: %1 = %2").arg(g.nazwa, f(g.wartosc));
    }
    if (c.porownanie) {
        lines << QStringLiteral("Przedział ufności X = %1 ± %2")
                     .arg(f(card.srednia), f(c.porownanie->przedzial));
        // The sign comes from the test's verdict rozniSie, not from comparing the two printed
        // numbers, which are rounded and might look equal.
        if (c.porownanie->porownanie)
            lines << QStringLiteral("Porównanie ze wzorcem %1: t = %2 %3 %4")
                         .arg(f(*r.wzorzec), f(c.porownanie->tObl),
                              c.porownanie->rozniSie ? QStringLiteral(">") : QStringLiteral("<"),
                              f(c.porownanie->tKryt));
    }
    if (c.cusum) {
        QStringList sums;
        for (const double s : *c.cusum)
            sums << FormatFixed(1, 2, s, separator);
        // The sums are printed with two decimals on one line, separated by semicolons because the
        // decimal mark may be a comma.
        lines << QStringLiteral("Sumy CUSUM [%]: ") + sums.join(QStringLiteral("; "));
    }
    if (c.dane) {
        // Adds up the hits of all tests, so a point caught by two tests counts twice. That does no
        // harm, since only zero or more than zero matters for the closing sentence: hits of 2 and
        // 1 give 3, and assignable causes are reported.
        std::size_t total = 0;
        for (int t = 1; t <= kLiczbaTestow; ++t) {
            const Tlicznik& s = c.sygnaly.at(static_cast<std::size_t>(t - 1));
            total += s.size();
            QString line = QStringLiteral("  %1.  %2 %3")
                               .arg(t)
                               .arg(NazwaTestu(t), WynikTestu(static_cast<int>(s.size())));
            // The point numbers are added only for a test that found something, so the line of a
            // passed test ends after its result.
            if (!s.empty()) {
                QStringList points;
                for (const int nr : s)
                    points << QString::number(nr);
                line += QStringLiteral("  punkty: ") + points.join(QStringLiteral(", "));
            }
            lines << line;
        }
        lines << (total > 0 ? QStringLiteral("Występują przyczyny wyznaczalnych zmienności.")
                            : QStringLiteral("Brak przyczyn wyznaczalnych zmienności."));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The computation stores its results in the study, and both output functions then read them from
// there, so Oblicz_odzysk() has to succeed first. On failure nothing is printed but the error
// under the card type's title.
int runRecovery(TLomiraV& study, bool json, CliContext& context) {
    if (const Status computed = Oblicz_odzysk(study); !computed)
        return badInput(context, TytulBleduKarty(cKartaOdzysku) + QStringLiteral(": ") +
                                     computed.error());
    if (json)
        context.out << QJsonDocument(RecoveryCardJson(study)).toJson(QJsonDocument::Compact)
                    << '\n';
    else
        context.out << RecoveryCardText(study, context.decimalSeparator);
    return kExitOk;
}

} // namespace

QString KartaCommand::summary() const {
    return QStringLiteral("karta kontrolna: granice, sumy CUSUM i sygnały ostrzegawcze");
}

QString KartaCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli karta --typ shewhart|slepa|zakres|powtorzone|cusum|odzysk\n"
        "         [--norm SREDNIA,SD] [--wzorzec P] [--zakres dolny|gorny]\n"
        "         [--rozstep bezwzgl|proc] [--sygnal] [--objetosci] [--p 95|99] [--json]\n"
        "         [--poprzednia PLIK2 | --poprzednia-id N2] [--usrednianie razem|osobno]\n"
        "         (PLIK | --baza PLIK_BAZY --id N)\n\n"
        "Oblicza kartę kontrolną badania N zapisanego w bazie danych albo z PLIKU (\"-\"\n"
        "czyta standardowe wejście), w wierszu:\n"
        "  shewhart, slepa   jeden wynik (karta prób ślepych: stężenie albo sygnał)\n"
        "  zakres            wynik dolnego i górnego zakresu\n"
        "  powtorzone        powtórzenia jednego oznaczenia (od 2 do 20, w każdym wierszu\n"
        "                    tyle samo)\n"
        "  cusum             wartość odniesienia r i wynik x\n"
        "  odzysk            stężenie w próbce c0, dodatek wzorca (oczekiwany przyrost\n"
        "                    stężenia) i odczyty próbki z dodatkiem (od 1 do 20, w każdym\n"
        "                    wierszu tyle samo); odczyt poprzedzony \"!\" jest odrzucony,\n"
        "                    np. 1 2 2.96 3.04 !3.30\n"
        "liczby rozdzielone odstępami, tabulatorami lub średnikami, z przecinkiem albo\n"
        "kropką dziesiętną. Wypisuje linię centralną, granice 1, 2 i 3 SD, sumy CUSUM [%]\n"
        "i osiem testów sygnałów ostrzegawczych PN-ISO 8258 z numerami punktów.\n"
        "  --typ       typ karty; bez niego karta z bazy ma swój własny typ\n"
        "  --norm      przyjęte wartości normatywne (kropka dziesiętna); karta zakresu:\n"
        "              dla zakresu z --zakres; SD 0 zostawia odchylenie karty\n"
        "  --wzorzec   wartość odniesienia P (shewhart, zakres): test t średniej\n"
        "  --zakres    zakres karty zakresu (domyślnie dolny)\n"
        "  --rozstep   rozstęp karty prób powtórzonych (domyślnie proc, a dla karty\n"
        "              z bazy jej własny)\n"
        "  --sygnal    karta prób ślepych rysowana w sygnale\n"
        "  --objetosci odzysk: w wierszu stężenie próbki cs, objętość próbki Vs [ml],\n"
        "              stężenie wzorca cw, objętość dodatku Vw [ml] i odczyty\n"
        "  --p         poziom ufności rozkładu t (domyślnie z ustawień)\n"
        "  --poprzednia, --poprzednia-id\n"
        "              porównanie z poprzednią kartą tego samego typu (z PLIKU2 albo\n"
        "              badanie N2 z --baza): testy T i F, decyzja i wartości normatywne\n"
        "              proponowane dla kolejnej karty z granicami 2 i 3 S\n"
        "  --usrednianie razem: średnia i SD z obu kart, gdy oba testy są spełnione\n"
        "              (domyślnie); osobno: średnia wg testu T, SD wg testu F\n"
        "  --json      wynik w JSON: typ, n, srednia, sd, linia_centralna, granice_dolne,\n"
        "              granice_gorne, cusum, sygnaly, punkty_sygnalow (od 1), dla kart\n"
        "              powtórzeń także rozstep_bezwzgl, rozstep_proc, sd_powtarzalnosci,\n"
        "              granice_rozstepu; z poprzednią kartą poprzednia_karta: bloki\n"
        "              (rodzaj, zakres, aktualna, poprzednia, t_obl, t_kryt, t_stopnie,\n"
        "              test_t_zdany, f_obl, f_kryt, f_stopnie, test_f_zdany, srednia_obu,\n"
        "              sd_wspolne, nowa_srednia, nowe_sd, zrodlo_sredniej, zrodlo_sd,\n"
        "              granica_ostrzegawcza, granica_kontrolna) i wartosci_normatywne;\n"
        "              wartości nieokreślone dla typu karty są null;\n"
        "              odzysk: typ, n, srednia i sd (odzysk, %), sd_sredniej,\n"
        "              odzysk_punktow (średni odzysk punktu, null bez dodatku wzorca lub bez\n"
        "              ważnego odczytu), granice_dolne, granice_gorne, regresja (a, b, r, n\n"
        "              albo null, gdy dodatki wzorca się nie różnią)\n");
}

int KartaCommand::run(const QStringList& rawArgs, CliContext& context) {
    // The options for naming a previous card are accepted together with those of the card request,
    // and are looked at only after the card has been computed.
    const Result<CliArguments> parsed = CliArguments::parse(
        rawArgs, CardRequestFlags() << QStringLiteral("--json"),
        CardRequestOptions() + PreviousCardOptions());
    if (!parsed)
        return badInput(context, parsed.error());
    const Result<CardRequest> parsedRequest = ParseCardRequest(*parsed, context);
    if (!parsedRequest)
        return badInput(context, parsedRequest.error());
    // A changeable copy, because opening the source takes the request too: a stored card opened
    // without --typ has its own type. The type should therefore be read from this copy after
    // open(), not from parsedRequest.
    CardRequest request = *parsedRequest;
    CardSource source;
    if (const Status opened = source.open(*parsed, request, context); !opened)
        return badInput(context, opened.error());
    // Refers to the study held by source, which must stay in scope while the card is used.
    TLomiraV& card = source.card();
    // Recovery cards leave here, so neither compute() nor the comparison with a previous card
    // below is reached for them.
    if (request.typ == cKartaOdzysku)
        return runRecovery(card, parsed->has(QStringLiteral("--json")), context);
    const Result<CardResult> result = compute(card, request);
    if (!result)
        return badInput(context, result.error());
    const bool json = parsed->has(QStringLiteral("--json"));
    // The card's own output first: the comparison computes the card again.
    QJsonObject jsonOut = json ? jsonReport(card, request, *result).toObject() : QJsonObject();
    // Only the requested form is filled in and the other stays empty.
    QString textOut = json ? QString() : textReport(card, request, *result, context.decimalSeparator);
    if (WantsPreviousCard(*parsed)) {
        // Nothing has been printed yet, so a failed comparison ends with its error alone and not
        // after half a report.
        const Result<PorownanieZPoprzednia> compared =
            CompareWithPreviousCard(card, *parsed, request, context);
        if (!compared)
            return badInput(context, compared.error());
        // The comparison is added to both forms without asking which was chosen, as only the
        // chosen one is printed below.
        jsonOut.insert(QStringLiteral("poprzednia_karta"), PreviousCardJson(*compared));
        textOut += PreviousCardText(*compared, context.decimalSeparator);
    }
    if (json)
        context.out << QJsonDocument(jsonOut).toJson(QJsonDocument::Compact) << '\n';
    else
        context.out << textOut;
    return kExitOk;
}

} // namespace lomira::cli
