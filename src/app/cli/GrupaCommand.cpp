/*
 * Computes normative values for a group of stored control cards and prints them as text or JSON.
 * The options are checked first, then the database is opened and a Toblicz_grupe is built, either
 * from listed cards by adHocGroup() or from a stored group by ObliczGrupe(). Entry 0 of the group
 * holds the start values and the entries after it are the cards being judged. The test level must
 * be settled before Oblicz() runs, because json() and text() only read the results it leaves in
 * the group. A stored group may bring a second group for the upper range, computed and printed
 * alongside.
 */
#include "app/cli/GrupaCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliDatabase.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "db/groups/GroupComputation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

namespace {

// Kept apart from the group so that --start can be parsed and refused before the database is
// opened.
struct StartValues {
    double srednia = 0;
    double sd = 0;
    int n = 0;
};

// Needs exactly three comma-separated parts, which is why the decimal mark has to be a dot:
// "10.5,0.2,20" gives mean 10.5, SD 0.2 and n 20, while "10,5,0,2,20" splits into five parts and
// is refused. Each kind of failure gives the same message, quoting the whole option.
Result<StartValues> parseStart(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    const auto refused = [&text] {
        return Result<StartValues>::failure(
            QStringLiteral("--start oczekuje SREDNIA,SD,N (z kropką dziesiętną), a nie: %1")
                .arg(text));
    };
    if (parts.size() != 3)
        return refused();
    const Result<double> mean = ParseNumberChecked(parts[0], QLatin1Char('.'));
    const Result<double> sd = ParseNumberChecked(parts[1], QLatin1Char('.'));
    // N may be 0 and is capped at 32767.
    const Result<int> n = parseInteger(parts[2], QStringLiteral("N"), 0, 32767);
    if (!mean || !sd || !n)
        return refused();
    return StartValues{*mean, *sd, *n};
}

// Flattens repeated options and comma lists into one list: "--id 3,5 --id 9" gives 3, 5, 9. The
// order is kept because cards are admitted in turn, and duplicates are not removed. The first
// number that fails to parse ends the whole list with its error.
Result<std::vector<int>> parseIds(const QStringList& texts) {
    std::vector<int> ids;
    for (const QString& text : texts)
        for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Result<int> id =
                parseInteger(part.trimmed(), QStringLiteral("Numer karty"), 1, 2147483647);
            if (!id)
                return Result<std::vector<int>>::failure(id.error());
            ids.push_back(*id);
        }
    return ids;
}

// A group of the cards given: the start values from --start, or from the first card as the
// group window takes them from another card (mean to 5 and SD to 3 significant digits).
Result<Toblicz_grupe> adHocGroup(CliDatabase& db, const std::vector<int>& ids,
                                 const std::optional<StartValues>& start) {
    using Group = Result<Toblicz_grupe>;
    // The database's one study object is reused for each card read here, so what is needed from
    // the first card is copied into typ and idWsk before the next read.
    TLomira& karta = db.study();
    Toblicz_grupe g;
    std::size_t first = 0;
    Ttyp_danych typ = cShewhart;
    int idWsk = 0;
    if (start) {
        // With --start the first card is read here only for its type and substance. Since first
        // stays 0, the loop below reads it again as an ordinary member of the group.
        const Result<TLomiraP> k = CzytajKarteGrupy(karta, OpcjeKart{}, ids.front());
        if (!k)
            return Group::failure(k.error());
        typ = karta.typ_danych;
        idWsk = karta.id_substan;
        g.Dodaj_pocz(typ, start->srednia, start->sd, start->n);
    } else {
        // Without --start the first card is used up as the source of start values, so at least one
        // more is needed to form a group.
        if (ids.size() < 2)
            return Group::failure(QStringLiteral(
                "Podaj --start SREDNIA,SD,N albo kartę wartości początkowych i karty grupy"));
        const Result<TLomiraP> k = CzytajKarteGrupy(karta, OpcjeKart{}, ids.front());
        if (!k)
            return Group::failure(k.error());
        typ = karta.typ_danych;
        idWsk = karta.id_substan;
        // For example, a mean of 12.34567 becomes 12.346 and an SD of 0.23456 becomes 0.235 before
        // they enter the group. Card n goes in unchanged.
        g.Dodaj_pocz(typ, RoundSignificant(5, k->srednia), RoundSignificant(3, k->odchyl), k->n);
        // The card that gave the start values must not be judged against itself, so the loop
        // begins at the second id.
        first = 1;
    }
    for (std::size_t i = first; i < ids.size(); ++i) {
        const Result<TLomiraP> k = CzytajCzlonkaGrupy(karta, OpcjeKart{}, typ, idWsk, ids[i]);
        if (!k)
            return Group::failure(k.error());
        // These are overwritten for each card, so the group ends up with the substance and method
        // of the last one.
        g.wskaznik = karta.Substancja();
        g.metoda = karta.metodyka();
        g.Dodaj_karte(*k);
    }
    // The group is filled but not yet computed: run() still has to set P and call Oblicz().
    return g;
}

// A default-built QJsonValue is null, so a missing value keeps its key in the output instead of
// vanishing or showing as 0.
QJsonValue optional(bool exists, double v) {
    return exists ? QJsonValue(v) : QJsonValue();
}

QJsonObject json(const Toblicz_grupe& g) {
    QJsonArray cards;
    // Index 0 is the start entry, reported separately below, so cards are listed from 1. With
    // Count() equal to 3 the array holds two cards.
    for (int i = 1; i < g.Count(); ++i) {
        const TLomiraP& k = g.karta(i);
        // F and its critical value turn null together when F could not be computed, while the
        // degrees of freedom are still written.
        cards.append(QJsonObject{
            {QStringLiteral("id"), k.id},
            {QStringLiteral("n"), k.n},
            {QStringLiteral("srednia"), k.srednia},
            {QStringLiteral("sd"), k.odchyl},
            {QStringLiteral("f"), k.fNieobliczalne ? QJsonValue() : QJsonValue(k.FNarast)},
            {QStringLiteral("f_kryt"), k.fNieobliczalne ? QJsonValue() : QJsonValue(k.Fkryt)},
            {QStringLiteral("f_stopnie"), QJsonArray{k.nu1, k.nu2}},
            {QStringLiteral("t"), k.TNarast},
            {QStringLiteral("t_kryt"), k.TKryt},
            {QStringLiteral("t_stopnie"), k.tsum},
            {QStringLiteral("przyjeta_srednia"), k.przyjeta_sr},
            {QStringLiteral("przyjete_sd"), k.przyjete_odchyl}});
    }
    const TLomiraP& start = g.karta(0);
    // The normative values srednia and sd are rounded to 4 and 3 significant digits and are null
    // when there is none. The fields srednia_wspolna and sd_wspolne carry the same numbers
    // unrounded and are written in either case. The card counts are one less than the group's
    // counters, as in text().
    return QJsonObject{
        {QStringLiteral("p"), g.P == Tprawd_testu::p99 ? 99 : 95},
        {QStringLiteral("start"), QJsonObject{{QStringLiteral("srednia"), start.srednia},
                                              {QStringLiteral("sd"), start.odchyl},
                                              {QStringLiteral("n"), start.n}}},
        {QStringLiteral("srednia"),
         optional(g.jest_wspolna_srednia(), RoundSignificant(4, g.wspolna_srednia))},
        {QStringLiteral("sd"),
         optional(g.jest_wspolne_odchyl(), RoundSignificant(3, g.wspolne_odchyl))},
        {QStringLiteral("srednia_wspolna"), g.wspolna_srednia},
        {QStringLiteral("sd_wspolne"), g.wspolne_odchyl},
        {QStringLiteral("kart_sredniej"), g.n_srednia - 1},
        {QStringLiteral("kart_sd"), g.n_odchyl - 1},
        {QStringLiteral("wszystkie_przyjete"), g.wszystkie_odchyl() && g.wszystkie_srednie()},
        {QStringLiteral("karty"), cards}};
}

QString text(const Toblicz_grupe& g, QChar sep) {
    // Means and SDs are shown to 5 significant digits, while the test statistics below get 2
    // decimals.
    const auto f = [sep](double v) { return FormatSignificant(5, 1e10, v, sep); };
    const auto two = [sep](double v) { return FormatRounded(1, 2, v, sep).trimmed(); };
    const TLomiraP& start = g.karta(0);
    QStringList lines{QStringLiteral("Przyjęte wartości początkowe: Xśr = %1 s = %2 n = %3")
                          .arg(f(start.srednia), f(start.odchyl))
                          .arg(start.n)};
    for (int i = 1; i < g.Count(); ++i) {
        const TLomiraP& k = g.karta(i);
        // Replaces the whole F part of the card's line, so no F or critical value is shown when
        // the division was impossible.
        const QString fText = k.fNieobliczalne
                                  ? QStringLiteral("Nie można obliczyć F - dzielenie przez zero")
                                  : QStringLiteral("F = %1 / %2 (%3,%4)")
                                        .arg(two(k.FNarast), two(k.Fkryt))
                                        .arg(k.nu1)
                                        .arg(k.nu2);
        // Each arg() call fills the lowest-numbered markers still left, so the calls must follow
        // the order of the markers: id takes %1, date and symbol %2 and %3, n %4, the six strings
        // %5 to %10, tsum %11 and the last note %12. Moving one call shifts the values after it.
        lines << QStringLiteral("Karta %1 %2 %3: n = %4 Xśr = %5 s = %6; %7%8; T = %9 / %10 "
                                "(%11)%12")
                     .arg(k.id)
                     .arg(k.data.toString(QStringLiteral("yyyy-MM-dd")), k.symbol)
                     .arg(k.n)
                     .arg(f(k.srednia), f(k.odchyl), fText,
                          k.przyjete_odchyl ? QString() : QStringLiteral(" (s odrzucone)"),
                          two(k.TNarast), two(k.TKryt))
                     .arg(k.tsum)
                     .arg(k.przyjeta_sr ? QString() : QStringLiteral(" (średnia odrzucona)"));
    }
    // One of the two values is enough for this block, and each then prints its own line. Only when
    // both are missing does the call for corrective action appear instead.
    if (g.jest_wspolna_srednia() || g.jest_wspolne_odchyl()) {
        lines << QStringLiteral("Obliczone wartości normatywne     (P= %1 %):")
                     .arg(g.P == Tprawd_testu::p99 ? 99 : 95);
        if (g.jest_wspolna_srednia())
            lines << QStringLiteral("średnia: %1   z %2 kart.")
                         .arg(f(RoundSignificant(4, g.wspolna_srednia)))
                         .arg(g.n_srednia - 1);
        if (g.jest_wspolne_odchyl())
            lines << QStringLiteral("odchylenie std.: %1  z %2 kart.")
                         .arg(f(RoundSignificant(3, g.wspolne_odchyl)))
                         .arg(g.n_odchyl - 1);
    } else {
        lines << QStringLiteral("Należy podjąć działania korygujące.");
    }
    // Independent of the block above: one card rejected by either test adds this note, even when
    // both normative values exist.
    if (!g.wszystkie_odchyl() || !g.wszystkie_srednie())
        lines << QStringLiteral("Nie wszystkie karty zostały przyjęte do ustalania wartości "
                                "normatywnych - należy wdrożyć działania zapobiegawcze.");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString GrupaCommand::summary() const {
    return QStringLiteral("wartości normatywne z grupy kart kontrolnych zapisanych w bazie");
}

QString GrupaCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli grupa --baza PLIK_BAZY (--id N... [--start SREDNIA,SD,N] |\n"
        "         --grupa G) [--p 95|99] [--tabela PLIK] [--json]\n\n"
        "Oblicza wartości normatywne grupy kart kontrolnych zapisanych w bazie danych:\n"
        "karty po kolei są przyjmowane do wspólnego odchylenia standardowego testem F\n"
        "i do wspólnej średniej testem t.\n"
        "  --id      numery kart (opcję można powtórzyć albo podać numery po przecinku),\n"
        "            w kolejności oceniania; bez --start pierwsza karta daje wartości\n"
        "            początkowe (średnia, SD i liczba wyników), a pozostałe tworzą grupę\n"
        "  --start   wartości początkowe: średnia, SD i liczba wyników (kropka dziesiętna)\n"
        "  --grupa   grupa zapisana w bazie (jej wartości początkowe, karty i poziom P);\n"
        "            w bazie nic nie jest zmieniane\n"
        "  --p       poziom testów (domyślnie z ustawień, dla grupy z bazy jej własny)\n"
        "  --tabela  zapisuje w pliku tekstowym wyniki pośrednie obliczeń (n, średnie,\n"
        "            SD, F / Fkryt i T / Tkryt każdej karty wobec grupy przed nią)\n"
        "  --json    wynik w JSON: p, start (srednia, sd, n), srednia i sd (wartości\n"
        "            normatywne, null gdy ich nie ma), srednia_wspolna, sd_wspolne,\n"
        "            kart_sredniej, kart_sd, wszystkie_przyjete i karty (id, n, srednia, sd,\n"
        "            f, f_kryt, f_stopnie, t, t_kryt, t_stopnie, przyjeta_srednia,\n"
        "            przyjete_sd); grupa kart zakresu analitycznego z wartościami\n"
        "            początkowymi zakresu górnego daje też zakres_gorny w tej samej postaci\n");
}

int GrupaCommand::run(const QStringList& rawArgs, CliContext& context) {
    const Result<CliArguments> parsed = CliArguments::parse(
        rawArgs, {QStringLiteral("--json")},
        {QStringLiteral("--baza"), QStringLiteral("--id"), QStringLiteral("--start"),
         QStringLiteral("--grupa"), QStringLiteral("--p"), QStringLiteral("--tabela")});
    if (!parsed)
        return badInput(context, parsed.error());
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    const QStringList idTexts = parsed->values(QStringLiteral("--id"));
    const std::optional<QString> grupa = parsed->value(QStringLiteral("--grupa"));
    // Equality of the two conditions catches both wrong cases. With neither option it compares
    // true with true, with both it compares false with false, and only exactly one of --id and
    // --grupa gets past.
    if (!baza || !parsed->positional().isEmpty() || idTexts.isEmpty() == !grupa)
        return badInput(context, QStringLiteral("Podaj --baza i albo --id z numerami kart, "
                                                "albo --grupa z numerem grupy"));
    if (grupa && parsed->value(QStringLiteral("--start")))
        return badInput(context, QStringLiteral("Grupa z bazy ma własne wartości początkowe: "
                                                "--start dotyczy tylko --id"));
    std::optional<StartValues> start;
    if (const auto text = parsed->value(QStringLiteral("--start"))) {
        const Result<StartValues> s = parseStart(*text);
        if (!s)
            return badInput(context, s.error());
        start = *s;
    }
    // With --grupa there are no --id texts, so this list is empty and goes unused.
    const Result<std::vector<int>> ids = parseIds(idTexts);
    if (!ids)
        return badInput(context, ids.error());
    auto opened = CliDatabase::open(*baza, context.err);
    if (!opened)
        return badInput(context, opened.error());
    // db refers to the object reached through opened, so opened has to stay in scope until the
    // command ends.
    CliDatabase& db = **opened;

    Toblicz_grupe g;
    // The upper range's pass of a stored group of analytical-range cards.
    std::optional<Toblicz_grupe> gorny;
    if (grupa) {
        const Result<int> id = parseInteger(*grupa, QStringLiteral("Numer grupy"), 1, 2147483647);
        if (!id)
            return badInput(context, id.error());
        // The main result and the optional upper-range group are both taken over from here, then
        // computed again below once the level is final.
        Result<WynikGrupy> w = ObliczGrupe(db.dataModule(), db.study(), OpcjeKart{}, *id, false);
        if (!w)
            return badInput(context, w.error());
        g = w->obliczenie;
        gorny = w->gorny;
    } else {
        Result<Toblicz_grupe> adHoc = adHocGroup(db, *ids, start);
        if (!adHoc)
            return badInput(context, adHoc.error());
        g = std::move(adHoc).value();
    }
    // A group made from --id has no level of its own, so it takes --p or the configured t
    // probability. A stored group keeps its own P unless --p is given, and then both ranges move
    // to the new level together.
    if (parsed->value(QStringLiteral("--p")) || !grupa) {
        const Result<Tprawd_testu> level = parsed->probability(context.probabilities.t);
        if (!level)
            return badInput(context, level.error());
        g.P = *level;
        if (gorny)
            gorny->P = *level;
    }
    // A failure in the upper range only drops that part of the output, whereas a failure of the
    // main group below ends the command.
    if (gorny && !gorny->Oblicz())
        gorny.reset();
    if (const Status pass = g.Oblicz(); !pass) {
        // Sprawdz() may give a title and a text for the refusal. If it gives nothing, the error
        // from Oblicz() is shown.
        const auto why = g.Sprawdz();
        return badInput(context,
                        why ? why->tytul + QStringLiteral(" (") + why->tekst + QLatin1Char(')')
                            : pass.error());
    }
    // The table is written before anything is printed, so a failed write ends with an error and no
    // result on the output. It covers the main group only.
    if (const auto tabela = parsed->value(QStringLiteral("--tabela")))
        if (const Status saved = g.ZapiszTabelePosrednia(*tabela); !saved)
            return badInput(context, saved.error());
    if (parsed->has(QStringLiteral("--json"))) {
        QJsonObject wynik = json(g);
        // The upper range is nested under its own key in the same shape as the main object, and
        // the key is left out when there is no such range.
        if (gorny)
            wynik.insert(QStringLiteral("zakres_gorny"), json(*gorny));
        context.out << QJsonDocument(wynik).toJson(QJsonDocument::Compact) << '\n';
    } else {
        context.out << text(g, context.decimalSeparator);
        if (gorny)
            context.out << QStringLiteral("\nZakres górny\n")
                        << text(*gorny, context.decimalSeparator);
    }
    return kExitOk;
}

} // namespace lomira::cli
