#include "app/cli/KartaCommand.h"

#include "app/cli/CardValuesFile.h"
#include "app/cli/CliArguments.h"
#include "app/cli/CliDatabase.h"
#include "app/cli/NumberListReader.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "cards/CardComputation.h"
#include "cards/CardLimits.h"
#include "cards/CusumCard.h"
#include "cards/MeanCard.h"
#include "cards/RepeatedSamplesCard.h"
#include "cards/WarningSignals.h"
#include "db/DatabaseError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <memory>
#include <optional>

namespace lomira::cli {

namespace {

struct CardTypeName {
    Ttyp_danych typ;
    const char* name;
};

constexpr std::array<CardTypeName, 5> kCardTypes = {{
    {cShewhart, "shewhart"},
    {cKartaProbSlepych, "slepa"},
    {cKartaZakresu, "zakres"},
    {cKartaProbPowtorz, "powtorzone"},
    {cCusum, "cusum"},
}};

std::optional<Ttyp_danych> cardType(const QString& name) {
    for (const CardTypeName& t : kCardTypes)
        if (name == QLatin1String(t.name))
            return t.typ;
    return std::nullopt;
}

// What the options ask of the card beyond its values.
struct CardRequest {
    Ttyp_danych typ = cShewhart;
    QString typName;
    TZakresy zakres = zDolny;
    OpcjeKart opcje;
    // Percentage or absolute ranges; a stored card keeps its own unless told.
    std::optional<bool> procentowy;
    std::optional<std::pair<double, double>> norm;
    std::optional<double> wzorzec;
    Tprawd_testu poziom = Tprawd_testu::p95;
};

// The card as computed, with what its report lines need.
struct CardResult {
    std::optional<TDanedoSygnOstrz> dane;
    std::array<Tlicznik, kLiczbaTestow> sygnaly;
    std::optional<std::vector<double>> cusum;
    std::optional<PorownanieZWzorcem> porownanie;
};

Result<std::vector<std::vector<double>>> readRows(const QString& path, CliContext& context) {
    if (path == QLatin1String("-"))
        return ReadNumberRows(context.in);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Result<std::vector<std::vector<double>>>::failure(
            QStringLiteral("Nie można otworzyć pliku %1: %2").arg(path, file.errorString()));
    QTextStream stream(&file);
    return ReadNumberRows(stream);
}

Result<std::pair<double, double>> parseNorm(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    const auto refused = [&text] {
        return Result<std::pair<double, double>>::failure(
            QStringLiteral("--norm oczekuje SREDNIA,SD (z kropką dziesiętną), a nie: %1")
                .arg(text));
    };
    if (parts.size() != 2)
        return refused();
    const Result<double> mean = ParseNumberChecked(parts[0], QLatin1Char('.'));
    const Result<double> sd = ParseNumberChecked(parts[1], QLatin1Char('.'));
    if (!mean || !sd || *sd < 0)
        return refused();
    return std::pair{*mean, *sd};
}

Result<CardRequest> parseRequest(const CliArguments& args, CliContext& context) {
    using Parsed = Result<CardRequest>;
    CardRequest r;
    r.typName = args.value(QStringLiteral("--typ")).value_or(QString());
    const std::optional<Ttyp_danych> typ = cardType(r.typName);
    if (!typ)
        return Parsed::failure(
            QStringLiteral("Podaj typ karty: --typ shewhart|slepa|zakres|powtorzone|cusum"));
    r.typ = *typ;
    const QString zakres = args.value(QStringLiteral("--zakres")).value_or(QStringLiteral("dolny"));
    if (zakres != QLatin1String("dolny") && zakres != QLatin1String("gorny"))
        return Parsed::failure(QStringLiteral("--zakres przyjmuje dolny albo gorny"));
    r.zakres = zakres == QLatin1String("gorny") ? zGorny : zDolny;
    if (const auto rozstep = args.value(QStringLiteral("--rozstep"))) {
        if (*rozstep != QLatin1String("proc") && *rozstep != QLatin1String("bezwzgl"))
            return Parsed::failure(QStringLiteral("--rozstep przyjmuje bezwzgl albo proc"));
        r.procentowy = *rozstep == QLatin1String("proc");
    }
    r.opcje.jakOdchyleniaKPS = args.has(QStringLiteral("--sygnal")) ? 1 : 0;
    const Result<Tprawd_testu> poziom = args.probability(context.probabilities.t);
    if (!poziom)
        return Parsed::failure(poziom.error());
    r.poziom = *poziom;
    if (const auto norm = args.value(QStringLiteral("--norm"))) {
        if (r.typ == cCusum)
            return Parsed::failure(QStringLiteral("Karta CUSUM nie ma wartości normatywnych"));
        const auto pair = parseNorm(*norm);
        if (!pair)
            return Parsed::failure(pair.error());
        r.norm = *pair;
    }
    if (const auto wzorzec = args.value(QStringLiteral("--wzorzec"))) {
        if (r.typ != cShewhart && r.typ != cKartaZakresu)
            return Parsed::failure(
                QStringLiteral("--wzorzec dotyczy tylko kart shewhart i zakres"));
        if (r.norm)
            return Parsed::failure(QStringLiteral("Podaj --norm albo --wzorzec, nie oba"));
        const Result<double> p = ParseNumberChecked(*wzorzec, context.decimalSeparator);
        if (!p)
            return Parsed::failure(p.error());
        r.wzorzec = *p;
    }
    return r;
}

// Normative values and the reference value take the slots of the card's (or range's) pair.
void applyRequest(TLomiraV& card, const CardRequest& r) {
    if (r.procentowy)
        card.RozstepProcnaWykr = *r.procentowy;
    const bool gorny = r.typ == cKartaZakresu && r.zakres == zGorny;
    double& srednia = gorny ? card.WartNorm.srednia2 : card.WartNorm.srednia1;
    double& odchyl = gorny ? card.WartNorm.odchyl2 : card.WartNorm.odchyl1;
    if (r.norm) {
        card.WartNorm.przyjete = true;
        srednia = r.norm->first;
        odchyl = r.norm->second;
    }
    if (r.wzorzec)
        srednia = *r.wzorzec;
}

// The card to compute: from a values file, or a study stored in a database file.
class CardSource {
public:
    Status fromFile(const QString& path, const CardRequest& r, CliContext& context) {
        const auto rows = readRows(path, context);
        if (!rows)
            return Status::failure(rows.error());
        m_fileCard = std::make_unique<TLomiraV>(m_env);
        return FillCardFromRows(*m_fileCard, r.typ, *rows);
    }

    Status fromDatabase(const QString& path, const QString& idText, CardRequest& r,
                        CliContext& context) {
        const Result<int> id = parseInteger(idText, QStringLiteral("Numer badania"), 1, 2147483647);
        if (!id)
            return Status::failure(id.error());
        auto opened = CliDatabase::open(path, context.err);
        if (!opened)
            return Status::failure(opened.error());
        m_database = std::move(opened).value();
        TLomira& study = m_database->study();
        try {
            if (!study.Odczyt_bad(*id))
                return Status::failure(
                    QStringLiteral("W bazie nie ma badania o numerze %1.").arg(*id));
        } catch (const DatabaseError& error) {
            return Status::failure(
                QStringLiteral("Błąd odczytu badania %1:\n%2").arg(*id).arg(error.message()));
        }
        if (study.typ_danych != r.typ)
            return Status::failure(
                QStringLiteral("Badanie numer %1 nie jest kartą typu %2.").arg(*id).arg(r.typName));
        r.opcje.rozstepBezwzgl = m_database->repeatedCardAbsoluteR();
        return success();
    }

    TLomiraV& card() { return m_database ? m_database->study() : *m_fileCard; }

private:
    StudyEnvironment m_env;
    std::unique_ptr<TLomiraV> m_fileCard;
    std::unique_ptr<CliDatabase> m_database;
};

Result<CardResult> compute(TLomiraV& card, const CardRequest& r) {
    CardResult result;
    card.Srodowisko().biezacyZakres = r.zakres;
    if (MaGraniceKarty(r.typ)) {
        Result<TDanedoSygnOstrz> dane = DaneSygnalow(card, r.zakres, r.opcje);
        if (!dane)
            return Result<CardResult>::failure(TytulBleduKarty(r.typ) + QStringLiteral(": ") +
                                               dane.error());
        for (int t = 1; t <= kLiczbaTestow; ++t)
            result.sygnaly.at(static_cast<std::size_t>(t - 1)) = PunktyTestu(t, *dane);
        if (r.wzorzec)
            result.porownanie =
                PorownajZWzorcem(card.srednia, card.odchyl, static_cast<int>(dane->wart.size()),
                                 *r.wzorzec, r.poziom);
        result.dane = std::move(dane).value();
    }
    if (MaCusum(r.typ))
        result.cusum = SumyCusum(card, r.zakres, r.opcje);
    return result;
}

QJsonArray numbers(const std::vector<double>& values) {
    QJsonArray a;
    for (const double v : values)
        a.append(v);
    return a;
}

QJsonValue jsonReport(const TLomiraV& card, const CardRequest& r, const CardResult& c) {
    QJsonObject o{{QStringLiteral("typ"), r.typName}, {QStringLiteral("n"), card.ile()}};
    const std::vector<QString> cardKeys{
        QStringLiteral("srednia"),         QStringLiteral("sd"),
        QStringLiteral("linia_centralna"), QStringLiteral("granice_dolne"),
        QStringLiteral("granice_gorne"),   QStringLiteral("sygnaly"),
        QStringLiteral("punkty_sygnalow")};
    for (const QString& key : cardKeys)
        o.insert(key, QJsonValue::Null);
    if (c.dane) {
        const std::array<double, 6>& g = c.dane->granice;
        o.insert(QStringLiteral("n"), static_cast<int>(c.dane->wart.size()));
        o.insert(QStringLiteral("srednia"), card.srednia);
        o.insert(QStringLiteral("sd"), card.odchyl);
        o.insert(QStringLiteral("linia_centralna"), c.dane->srednia);
        o.insert(QStringLiteral("granice_dolne"), numbers({g[0], g[1], g[2]}));
        o.insert(QStringLiteral("granice_gorne"), numbers({g[3], g[4], g[5]}));
        QJsonArray counts;
        QJsonArray points;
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
    o.insert(QStringLiteral("cusum"), c.cusum ? QJsonValue(numbers(*c.cusum)) : QJsonValue());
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

QString textReport(const TLomiraV& card, const CardRequest& r, const CardResult& c,
                   QChar separator) {
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    QStringList lines;
    if (c.dane) {
        const std::array<double, 6>& g = c.dane->granice;
        lines << QStringLiteral("Liczba wyników n = %1").arg(c.dane->wart.size())
              << QStringLiteral("Średnia = %1   SD = %2").arg(f(card.srednia), f(card.odchyl))
              << QStringLiteral("Linia centralna = ") + f(c.dane->srednia)
              << QStringLiteral("górna granica dopuszczalna = ") + f(g[5])
              << QStringLiteral("górna granica ostrzegawcza = ") + f(g[4])
              << QStringLiteral("+1 SD = ") + f(g[3]) << QStringLiteral("-1 SD = ") + f(g[0])
              << QStringLiteral("dolna granica ostrzegawcza = ") + f(g[1])
              << QStringLiteral("dolna granica dopuszczalna = ") + f(g[2]);
    } else {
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
        lines << QStringLiteral("Sumy CUSUM [%]: ") + sums.join(QStringLiteral("; "));
    }
    if (c.dane) {
        std::size_t total = 0;
        for (int t = 1; t <= kLiczbaTestow; ++t) {
            const Tlicznik& s = c.sygnaly.at(static_cast<std::size_t>(t - 1));
            total += s.size();
            QString line = QStringLiteral("  %1.  %2 %3")
                               .arg(t)
                               .arg(NazwaTestu(t), WynikTestu(static_cast<int>(s.size())));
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

} // namespace

QString KartaCommand::summary() const {
    return QStringLiteral("karta kontrolna: granice, sumy CUSUM i sygnały ostrzegawcze");
}

QString KartaCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli karta --typ shewhart|slepa|zakres|powtorzone|cusum\n"
        "         [--norm SREDNIA,SD] [--wzorzec P] [--zakres dolny|gorny]\n"
        "         [--rozstep bezwzgl|proc] [--sygnal] [--p 95|99] [--json]\n"
        "         (PLIK | --baza PLIK_BAZY --id N)\n\n"
        "Oblicza kartę kontrolną badania N zapisanego w bazie danych albo z PLIKU (\"-\"\n"
        "czyta standardowe wejście), w wierszu:\n"
        "  shewhart, slepa   jeden wynik (karta prób ślepych: stężenie albo sygnał)\n"
        "  zakres            wynik dolnego i górnego zakresu\n"
        "  powtorzone        powtórzenia jednego oznaczenia (od 2 do 20, w każdym wierszu\n"
        "                    tyle samo)\n"
        "  cusum             wartość odniesienia r i wynik x\n"
        "liczby rozdzielone odstępami, tabulatorami lub średnikami, z przecinkiem albo\n"
        "kropką dziesiętną. Wypisuje linię centralną, granice 1, 2 i 3 SD, sumy CUSUM [%]\n"
        "i osiem testów sygnałów ostrzegawczych PN-ISO 8258 z numerami punktów.\n"
        "  --norm      przyjęte wartości normatywne (kropka dziesiętna); karta zakresu:\n"
        "              dla zakresu z --zakres; SD 0 zostawia odchylenie karty\n"
        "  --wzorzec   wartość odniesienia P (shewhart, zakres): test t średniej\n"
        "  --zakres    zakres karty zakresu (domyślnie dolny)\n"
        "  --rozstep   rozstęp karty prób powtórzonych (domyślnie proc, a dla karty\n"
        "              z bazy jej własny)\n"
        "  --sygnal    karta prób ślepych rysowana w sygnale\n"
        "  --p         poziom ufności rozkładu t (domyślnie z ustawień)\n"
        "  --json      wynik w JSON: typ, n, srednia, sd, linia_centralna, granice_dolne,\n"
        "              granice_gorne, cusum, sygnaly, punkty_sygnalow (od 1), dla kart\n"
        "              powtórzeń także rozstep_bezwzgl, rozstep_proc, sd_powtarzalnosci,\n"
        "              granice_rozstepu; wartości nieokreślone dla typu karty są null\n");
}

int KartaCommand::run(const QStringList& rawArgs, CliContext& context) {
    const Result<CliArguments> parsed = CliArguments::parse(
        rawArgs, {QStringLiteral("--json"), QStringLiteral("--sygnal")},
        {QStringLiteral("--typ"), QStringLiteral("--norm"), QStringLiteral("--wzorzec"),
         QStringLiteral("--zakres"), QStringLiteral("--rozstep"), QStringLiteral("--p"),
         QStringLiteral("--baza"), QStringLiteral("--id")});
    if (!parsed)
        return badInput(context, parsed.error());
    const Result<CardRequest> parsedRequest = parseRequest(*parsed, context);
    if (!parsedRequest)
        return badInput(context, parsedRequest.error());
    CardRequest request = *parsedRequest;
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    const std::optional<QString> id = parsed->value(QStringLiteral("--id"));
    CardSource source;
    Status loaded = success();
    if (baza && id && parsed->positional().isEmpty())
        loaded = source.fromDatabase(*baza, *id, request, context);
    else if (!baza && !id && parsed->positional().size() == 1)
        loaded = source.fromFile(parsed->positional().front(), request, context);
    else
        return badInput(context, QStringLiteral("Podaj jeden PLIK z wynikami (\"-\" to "
                                                "standardowe wejście) albo --baza i --id"));
    if (!loaded)
        return badInput(context, loaded.error());
    TLomiraV& card = source.card();
    card.Srodowisko().regresja.probabilities.t = request.poziom;
    applyRequest(card, request);
    const Result<CardResult> result = compute(card, request);
    if (!result)
        return badInput(context, result.error());
    if (parsed->has(QStringLiteral("--json")))
        context.out << QJsonDocument(jsonReport(card, request, *result).toObject())
                           .toJson(QJsonDocument::Compact)
                    << '\n';
    else
        context.out << textReport(card, request, *result, context.decimalSeparator);
    return kExitOk;
}

} // namespace lomira::cli
