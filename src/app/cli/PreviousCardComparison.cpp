/*
 * Compares a control card with a previous one and renders the result as text or JSON.
 * CompareWithPreviousCard drives the work: it checks the card type and the averaging option, has
 * OpenPreviousCard load the other card, and passes both to PorownajZPoprzednia. OpenPreviousCard
 * turns the options naming the previous card into an ordinary argument list, so that card is
 * opened by the same parser and CardSource as any other. The result is a list of blocks, for
 * values or for ranges, and both renderers walk it and derive the values for the next card with
 * the same calls, so text and JSON agree.
 */
#include "app/cli/PreviousCardComparison.h"

#include "base/NumberFormat.h"
#include "cards/CardComputation.h"
#include "stats/TestProbabilities.h"

#include <QJsonArray>

namespace lomira::cli {

namespace {

// PreviousCardOptions() hands these same constants to the argument parser, so the names accepted
// and the names looked up stay identical.
const QString kPoprzednia = QStringLiteral("--poprzednia");
const QString kPoprzedniaId = QStringLiteral("--poprzednia-id");
const QString kUsrednianie = QStringLiteral("--usrednianie");

Result<TOpcjaUsredniania> averaging(const CliArguments& args) {
    // A missing option means razem; any other word than the two below is an error, not a fallback.
    const QString text = args.value(kUsrednianie).value_or(QStringLiteral("razem"));
    if (text == QLatin1String("razem"))
        return TOpcjaUsredniania::uGdyObaTesty;
    if (text == QLatin1String("osobno"))
        return TOpcjaUsredniania::uKazdyTestOsobno;
    return Result<TOpcjaUsredniania>::failure(
        QStringLiteral("--usrednianie przyjmuje razem albo osobno"));
}

// The arguments that name the previous card as a card command's own arguments name a card.
Result<QStringList> previousSource(const CliArguments& args) {
    const std::optional<QString> plik = args.value(kPoprzednia);
    const std::optional<QString> id = args.value(kPoprzedniaId);
    if (plik && id)
        return Result<QStringList>::failure(
            QStringLiteral("Podaj --poprzednia albo --poprzednia-id, nie oba"));
    if (plik)
        return QStringList{*plik};
    const std::optional<QString> baza = args.value(QStringLiteral("--baza"));
    if (!baza)
        return Result<QStringList>::failure(
            QStringLiteral("--poprzednia-id wymaga bazy danych: podaj --baza PLIK_BAZY"));
    // The previous card is looked up in the same database as the current one. Dereferencing id
    // relies on WantsPreviousCard() having been true: with no --poprzednia given, --poprzednia-id
    // must be present.
    return QStringList{QStringLiteral("--baza"), *baza, QStringLiteral("--id"), *id};
}

// The t test uses the level requested for the card, while the other levels, the F test's among
// them, stay as set in the context.
TestProbabilities levels(const CardRequest& request, const CliContext& context) {
    TestProbabilities p = context.probabilities;
    p.t = request.poziom;
    return p;
}

QString zrodlo(TZrodloWartosci z) {
    switch (z) {
    case TZrodloWartosci::zPoprzedniej:
        return QStringLiteral("poprzednia");
    case TZrodloWartosci::zObuKart:
        return QStringLiteral("obie");
    // The current card leaves the switch for the final return, which also answers for any value
    // outside the enumerators, so a text is returned on every path.
    case TZrodloWartosci::zAktualnej:
        break;
    }
    return QStringLiteral("aktualna");
}

// Same choice as zrodlo(), worded for the text report; the words in zrodlo() are JSON values that
// consumers may compare.
QString zrodloTekst(TZrodloWartosci z) {
    switch (z) {
    case TZrodloWartosci::zPoprzedniej:
        return QStringLiteral("z poprzedniej karty");
    case TZrodloWartosci::zObuKart:
        return QStringLiteral("z obu kart");
    case TZrodloWartosci::zAktualnej:
        break;
    }
    return QStringLiteral("z aktualnej karty");
}

QJsonObject seria(const SeriaKarty& s) {
    return {{QStringLiteral("n"), s.n},
            {QStringLiteral("srednia"), s.srednia},
            {QStringLiteral("sd"), s.odchyl()}};
}

QJsonArray pair(double a, double b) {
    return QJsonArray{a, b};
}

// Keeps one shape for the test results whether or not tests were made, so a consumer checks for
// null instead of for a missing key. The limits are the exception: range blocks have no such keys.
QJsonObject blokJson(const BlokPorownania& b) {
    const bool rozstepy = b.rodzaj == BlokPorownania::bRozstepy;
    QJsonObject o{
        {QStringLiteral("rodzaj"),
         rozstepy ? QStringLiteral("rozstepy") : QStringLiteral("wartosci")},
        {QStringLiteral("zakres"), b.zakres.isEmpty() ? QJsonValue() : QJsonValue(b.zakres)},
        {QStringLiteral("aktualna"), seria(b.aktualna)},
        {QStringLiteral("poprzednia"), seria(b.poprzednia)}};
    const QStringList testKeys{QStringLiteral("t_obl"),       QStringLiteral("t_kryt"),
                               QStringLiteral("t_stopnie"),   QStringLiteral("test_t_zdany"),
                               QStringLiteral("f_obl"),       QStringLiteral("f_kryt"),
                               QStringLiteral("f_stopnie"),   QStringLiteral("test_f_zdany"),
                               QStringLiteral("srednia_obu"), QStringLiteral("sd_wspolne")};
    // All ten keys start as null. The inserts below replace the nulls when b.testy is set, which
    // works only while the spelling in both places matches.
    for (const QString& key : testKeys)
        o.insert(key, QJsonValue());
    if (b.testy) {
        const PorownanieDwochKart& t = *b.testy;
        o.insert(QStringLiteral("t_obl"), t.t.tObl);
        o.insert(QStringLiteral("t_kryt"), t.t.tKryt);
        o.insert(QStringLiteral("t_stopnie"), t.t.stopnie);
        o.insert(QStringLiteral("test_t_zdany"), t.t.zdany);
        o.insert(QStringLiteral("f_obl"), t.f.fObl);
        o.insert(QStringLiteral("f_kryt"), t.f.fKryt);
        // The F test has two degrees of freedom, written as an array; t_stopnie is a single
        // number.
        o.insert(QStringLiteral("f_stopnie"), QJsonArray{t.f.nu1, t.f.nu2});
        o.insert(QStringLiteral("test_f_zdany"), t.f.zdany);
        o.insert(QStringLiteral("srednia_obu"), t.t.sredniaWspolna);
        o.insert(QStringLiteral("sd_wspolne"), t.odchylWspolne);
    }
    // The mean and the deviation each carry their own source, so one may come from the current
    // card and the other from both cards. The limits below are built from these chosen values, not
    // from either card's own.
    const double srednia = WartoscDlaNowejKarty(b, b.srednia);
    const double sd = WartoscDlaNowejKarty(b, b.odchyl);
    o.insert(QStringLiteral("nowa_srednia"), srednia);
    o.insert(QStringLiteral("nowe_sd"), sd);
    o.insert(QStringLiteral("zrodlo_sredniej"), zrodlo(b.srednia.wybrana));
    o.insert(QStringLiteral("zrodlo_sd"), zrodlo(b.odchyl.wybrana));
    if (!rozstepy) {
        // Pairs are lower limit first: a mean of 10 and a deviation of 0.5 give [9, 11] here and
        // [8.5, 11.5] for the control limits.
        o.insert(QStringLiteral("granica_ostrzegawcza"), pair(srednia - 2 * sd, srednia + 2 * sd));
        o.insert(QStringLiteral("granica_kontrolna"), pair(srednia - 3 * sd, srednia + 3 * sd));
    }
    return o;
}

} // namespace

QStringList PreviousCardOptions() {
    return {kPoprzednia, kPoprzedniaId, kUsrednianie};
}

// --usrednianie alone does not ask for a comparison; it only modifies one that a source option
// requests.
bool WantsPreviousCard(const CliArguments& args) {
    return args.value(kPoprzednia) || args.value(kPoprzedniaId);
}

Status OpenPreviousCard(CardSource& previous, const CliArguments& args,
                        const CardRequest& request, CliContext& context) {
    const Result<QStringList> source = previousSource(args);
    if (!source)
        return Status::failure(source.error());
    // The built list goes through the same flags and options as a card command, so a file name or
    // a --baza and --id pair means here what it means there.
    const Result<CliArguments> previousArgs =
        CliArguments::parse(*source, CardRequestFlags(), CardRequestOptions());
    if (!previousArgs)
        return Status::failure(previousArgs.error());
    // The previous card is read as the card is, without the card's own normative values.
    CardRequest previousRequest = request;
    // Only the copy is changed, so the caller's request keeps its normative values for the current
    // card.
    previousRequest.norm.reset();
    previousRequest.wzorzec.reset();
    // The prefix tells the user which of the two cards could not be opened.
    if (const Status opened = previous.open(*previousArgs, previousRequest, context); !opened)
        return Status::failure(QStringLiteral("Poprzednia karta: ") + opened.error());
    return success();
}

Result<PorownanieZPoprzednia> CompareWithPreviousCard(TLomiraV& card, const CliArguments& args,
                                                      const CardRequest& request,
                                                      CliContext& context) {
    using Compared = Result<PorownanieZPoprzednia>;
    // Card types without limits are refused before anything is read, and so is a bad averaging
    // option just below.
    if (!MaGraniceKarty(request.typ))
        return Compared::failure(QStringLiteral(
            "Z poprzednią kartą porównuje się tylko karty shewhart, slepa, zakres i powtorzone"));
    const Result<TOpcjaUsredniania> opcja = averaging(args);
    if (!opcja)
        return Compared::failure(opcja.error());
    // Destroyed when this function returns, while the comparison lives on, so the result must not
    // refer back into the previous card.
    CardSource previous;
    if (const Status opened = OpenPreviousCard(previous, args, request, context); !opened)
        return Compared::failure(opened.error());
    // The current card comes first and the previous second; swapping them would reverse which
    // series the result calls aktualna and poprzednia.
    Result<PorownanieZPoprzednia> p =
        PorownajZPoprzednia(card, previous.card(), request.opcje, levels(request, context), *opcja);
    if (!p)
        return Compared::failure(QStringLiteral("Porównanie z poprzednią kartą: ") + p.error());
    return p;
}

QString PreviousCardText(const PorownanieZPoprzednia& p, QChar separator) {
    const TestProbabilities& levels = p.poziomy;
    // Measured values get five significant digits, while the test statistics below use r2, two
    // decimals with the padding trimmed.
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    const auto r2 = [separator](double v) { return FormatRounded(4, 2, v, separator).trimmed(); };
    QStringList lines{QStringLiteral("Porównanie z poprzednią kartą")};
    // The message separates its lines with carriage returns, which a terminal would use to
    // overwrite the line, so they become line feeds.
    if (p.rozneJednostkiRozstepu)
        lines << KomunikatRoznychJednostekRozstepu().replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const BlokPorownania& b : p.bloki) {
        const bool rozstepy = b.rodzaj == BlokPorownania::bRozstepy;
        // Range blocks label their mean and deviation differently from value blocks; the rest of
        // the layout is shared.
        const QString x = rozstepy ? QStringLiteral("Rśr") : QStringLiteral("Xśr");
        const QString s = rozstepy ? QStringLiteral("sr") : QStringLiteral("S");
        if (!b.zakres.isEmpty())
            lines << QStringLiteral("zakres  ") + b.zakres;
        if (rozstepy)
            lines << QStringLiteral("Rozstęp");
        lines << QStringLiteral("Karta aktualna:   n = %1   %2 = %3   %4 = %5")
                     .arg(b.aktualna.n)
                     .arg(x, f(b.aktualna.srednia), s, f(b.aktualna.odchyl()))
              << QStringLiteral("Karta poprzednia: n = %1   %2 = %3   %4 = %5")
                     .arg(b.poprzednia.n)
                     .arg(x, f(b.poprzednia.srednia), s, f(b.poprzednia.odchyl()));
        // A block without tests shows only the two series and the values for the next card.
        if (b.testy) {
            const PorownanieDwochKart& t = *b.testy;
            const QString suffix = ProbabilityText(levels.t);
            // Each arg() call fills the lowest placeholders still open: tObl takes %1, the degrees
            // of freedom %2, and the last call %3 to %5. The comparison sign follows the test's
            // verdict, not the rounded figures, so tObl 2.771 against tKryt 2.774 prints 2.77
            // twice and still reads Tobl < Tkryt.
            lines << QStringLiteral("Tobl = %1   Tkryt(%2; %3) = %4   %5")
                         .arg(r2(t.t.tObl))
                         .arg(t.t.stopnie)
                         .arg(suffix, r2(t.t.tKryt),
                              t.t.zdany ? QStringLiteral("Tobl < Tkryt")
                                        : QStringLiteral("Tobl > Tkryt"))
                  << QStringLiteral("Fobl = %1   Fkryt(%2,%3; %4) = %5   %6")
                         .arg(r2(t.f.fObl))
                         .arg(t.f.nu1)
                         .arg(t.f.nu2)
                         .arg(ProbabilityText(levels.f), r2(t.f.fKryt),
                              t.f.zdany ? QStringLiteral("Fobl < Fkryt")
                                        : QStringLiteral("Fobl > Fkryt"))
                  << (t.f.zdany ? QStringLiteral("Wariancje dwóch populacji są jednolite.")
                                : QStringLiteral("Wariancje dwóch populacji nie są jednolite."))
                  << (t.t.zdany ? QStringLiteral("Różnica między średnimi dwóch populacji nie jest "
                                                 "istotna.")
                                : QStringLiteral("Różnica między średnimi dwóch populacji jest "
                                                 "istotna."))
                  << QStringLiteral("Z obu kart: %1 = %2   %3 = %4")
                         .arg(x, f(t.t.sredniaWspolna), s, f(t.odchylWspolne));
        }
        const double srednia = WartoscDlaNowejKarty(b, b.srednia);
        const double sd = WartoscDlaNowejKarty(b, b.odchyl);
        lines << QStringLiteral("Wartości naniesione na kolejną kartę: %1 = %2 (%3)   %4 = %5 (%6)")
                     .arg(x, f(srednia), zrodloTekst(b.srednia.wybrana), s, f(sd),
                          zrodloTekst(b.odchyl.wybrana));
        // The text gives the upper limit first, the reverse of the JSON pairs: mean 10 and
        // deviation 0.5 print 11 and then 9. Ranges get no such limits.
        if (!rozstepy)
            lines << QStringLiteral("Granica ostrzegawcza Xśr ± 2*S = %1; %2")
                         .arg(f(srednia + 2 * sd), f(srednia - 2 * sd))
                  << QStringLiteral("Granica kontrolna Xśr ± 3*S = %1; %2")
                         .arg(f(srednia + 3 * sd), f(srednia - 3 * sd));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QJsonObject PreviousCardJson(const PorownanieZPoprzednia& p) {
    QJsonArray bloki;
    for (const BlokPorownania& b : p.bloki)
        bloki.append(blokJson(b));
    const TWartNormat norm = NormyNowejKarty(p, true);
    QJsonObject o{{QStringLiteral("bloki"), bloki},
                  {QStringLiteral("wartosci_normatywne"),
                   QJsonObject{{QStringLiteral("srednia1"), norm.srednia1},
                               {QStringLiteral("sd1"), norm.odchyl1},
                               {QStringLiteral("srednia2"), norm.srednia2},
                               {QStringLiteral("sd2"), norm.odchyl2}}}};
    // Written only for this card type, so for other types the key is absent rather than false.
    if (p.typ == cKartaProbPowtorz)
        o.insert(QStringLiteral("rozne_jednostki_rozstepu"), p.rozneJednostkiRozstepu);
    return o;
}

} // namespace lomira::cli
