/*
 * Turns the options of a card command into a CardRequest and loads the card it describes from a
 * values file or a database study. ParseCardRequest runs first and looks only at the options;
 * CardSource::open then fills m_fileCard or m_database and writes the requested level, range kind
 * and normative values over what was loaded. A stored card named without --typ has no known type
 * until it is read, so fromDatabase completes the request and makes the type check that parsing
 * put off. Failures travel back as a Status or Result with a Polish message.
 */
#include "app/cli/CardRequest.h"

#include "app/cli/CardValuesFile.h"
#include "app/cli/InputText.h"
#include "app/cli/NumberListReader.h"
#include "app/cli/RecoveryPointsFile.h"
#include "base/NumberParse.h"
#include "db/DatabaseError.h"

#include <array>

namespace lomira::cli {

namespace {

struct CardTypeName {
    Ttyp_danych typ;
    const char* name;
};

// Both lookups below search this table, so a type without a row can neither be asked for with
// --typ nor be taken from a stored study.
constexpr std::array<CardTypeName, 6> kCardTypes = {{
    {cShewhart, "shewhart"},
    {cKartaProbSlepych, "slepa"},
    {cKartaZakresu, "zakres"},
    {cKartaProbPowtorz, "powtorzone"},
    {cCusum, "cusum"},
    {cKartaOdzysku, "odzysk"},
}};

std::optional<Ttyp_danych> cardType(const QString& name) {
    for (const CardTypeName& t : kCardTypes)
        if (name == QLatin1String(t.name))
            return t.typ;
    return std::nullopt;
}

std::optional<QString> cardTypeName(Ttyp_danych typ) {
    for (const CardTypeName& t : kCardTypes)
        if (typ == t.typ)
            return QString::fromLatin1(t.name);
    return std::nullopt;
}

// The options that only some card types take.
Status optionsFitType(const CardRequest& r) {
    // Needs the final type: while typZBadania is set, r.typ still holds the default cShewhart, and
    // --objetosci would be refused even for a stored recovery study.
    if (r.objetosci && r.typ != cKartaOdzysku)
        return Status::failure(QStringLiteral("--objetosci dotyczy tylko badań odzysku"));
    if (r.norm && r.typ == cCusum)
        return Status::failure(QStringLiteral("Karta CUSUM nie ma wartości normatywnych"));
    if (r.wzorzec && r.typ != cShewhart && r.typ != cKartaZakresu)
        return Status::failure(QStringLiteral("--wzorzec dotyczy tylko kart shewhart i zakres"));
    return success();
}

// Runs `read` on the text of the file, or of standard input for "-".
template <typename Read>
auto readText(const QString& path, CliContext& context, Read read) -> decltype(read(context.in)) {
    const Result<QString> text = ReadInputText(path, context.in);
    if (!text)
        return decltype(read(context.in))::failure(text.error());
    // QTextStream works on the string through a non-const pointer and does not own it, so the text
    // is copied to a local that lives until `read` returns.
    QString content = *text;
    QTextStream stream(&content);
    return read(stream);
}

// The comma separates the two numbers, so decimals need a dot whatever separator the context has:
// "7.5,0.2" gives the mean 7.5 and the SD 0.2, while "7,5,0,2" splits into four parts and is
// refused. An SD of 0 is accepted, a negative one is not.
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

} // namespace

Result<CardRequest> ParseCardRequest(const CliArguments& args, CliContext& context) {
    using Parsed = Result<CardRequest>;
    CardRequest r;
    const std::optional<QString> typName = args.value(QStringLiteral("--typ"));
    // When --typ is given together with --baza it decides, and fromDatabase then requires the
    // study to match it. With neither option the name stays empty, matches no row of the table and
    // is refused below.
    r.typZBadania = !typName && args.value(QStringLiteral("--baza"));
    if (!r.typZBadania) {
        r.typName = typName.value_or(QString());
        const std::optional<Ttyp_danych> typ = cardType(r.typName);
        if (!typ)
            return Parsed::failure(QStringLiteral(
                "Podaj typ karty: --typ shewhart|slepa|zakres|powtorzone|cusum|odzysk"));
        r.typ = *typ;
    }
    r.objetosci = args.has(QStringLiteral("--objetosci"));
    const QString zakres = args.value(QStringLiteral("--zakres")).value_or(QStringLiteral("dolny"));
    if (zakres != QLatin1String("dolny") && zakres != QLatin1String("gorny"))
        return Parsed::failure(QStringLiteral("--zakres przyjmuje dolny albo gorny"));
    r.zakres = zakres == QLatin1String("gorny") ? zGorny : zDolny;
    // Without --rozstep procentowy stays empty, which lets applyRequest tell "not asked" from
    // "absolute" and leave the card's own setting alone.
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
        const auto pair = parseNorm(*norm);
        if (!pair)
            return Parsed::failure(pair.error());
        r.norm = *pair;
    }
    if (const auto wzorzec = args.value(QStringLiteral("--wzorzec"))) {
        // Both options would write the same mean in applyRequest, the later one hiding the other.
        if (r.norm)
            return Parsed::failure(QStringLiteral("Podaj --norm albo --wzorzec, nie oba"));
        const Result<double> p = ParseNumberChecked(*wzorzec, context.decimalSeparator);
        if (!p)
            return Parsed::failure(p.error());
        r.wzorzec = *p;
    }
    // A type still unknown is checked in fromDatabase, once the study has been read.
    if (!r.typZBadania)
        if (const Status fits = optionsFitType(r); !fits)
            return Parsed::failure(fits.error());
    return r;
}

// Normative values and the reference value take the slots of the card's (or range's) pair.
namespace {

void applyRequest(TLomiraV& card, const CardRequest& r) {
    if (r.procentowy)
        card.RozstepProcnaWykr = *r.procentowy;
    // Only the upper range of a range card uses the second pair; --zakres gorny with another type
    // still writes the first.
    const bool gorny = r.typ == cKartaZakresu && r.zakres == zGorny;
    double& srednia = gorny ? card.WartNorm.srednia2 : card.WartNorm.srednia1;
    double& odchyl = gorny ? card.WartNorm.odchyl2 : card.WartNorm.odchyl1;
    if (r.norm) {
        card.WartNorm.przyjete = true;
        srednia = r.norm->first;
        odchyl = r.norm->second;
    }
    // Replaces the mean alone: the SD and the przyjete flag stay as the loaded card has them.
    if (r.wzorzec)
        srednia = *r.wzorzec;
}

} // namespace

QStringList CardRequestFlags() {
    return {QStringLiteral("--sygnal"), QStringLiteral("--objetosci")};
}

QStringList CardRequestOptions() {
    return {QStringLiteral("--typ"),    QStringLiteral("--norm"),    QStringLiteral("--wzorzec"),
            QStringLiteral("--zakres"), QStringLiteral("--rozstep"), QStringLiteral("--p"),
            QStringLiteral("--baza"),   QStringLiteral("--id")};
}

// Accepts exactly one source: --baza with --id and no file, or one file with neither option. The
// request is applied after loading because applyRequest picks its slots by the type, which
// fromDatabase may only just have set, and because its values must replace the stored ones. Call
// card() only after a success, since before that there may be no card to refer to.
Status CardSource::open(const CliArguments& args, CardRequest& request, CliContext& context) {
    const std::optional<QString> baza = args.value(QStringLiteral("--baza"));
    const std::optional<QString> id = args.value(QStringLiteral("--id"));
    Status loaded = success();
    if (baza && id && args.positional().isEmpty())
        loaded = fromDatabase(*baza, *id, request, context);
    else if (!baza && !id && args.positional().size() == 1)
        loaded = fromFile(args.positional().front(), request, context);
    else
        return Status::failure(QStringLiteral("Podaj jeden PLIK z wynikami (\"-\" to "
                                              "standardowe wejście) albo --baza i --id"));
    if (!loaded)
        return loaded;
    card().Srodowisko().regresja.probabilities.t = request.poziom;
    applyRequest(card(), request);
    return success();
}

Status CardSource::fromFile(const QString& path, const CardRequest& r, CliContext& context) {
    m_fileCard = std::make_unique<TLomiraVD>(m_env);
    if (r.typ == cKartaOdzysku)
        return readText(path, context, [this, &r](QTextStream& in) {
            return ReadRecoveryPoints(*m_fileCard, in, r.objetosci);
        });
    const auto rows = readText(path, context, [](QTextStream& in) { return ReadNumberRows(in); });
    if (!rows)
        return Status::failure(rows.error());
    return FillCardFromRows(*m_fileCard, r.typ, *rows);
}

Status CardSource::fromDatabase(const QString& path, const QString& idText, CardRequest& r,
                                CliContext& context) {
    const Result<int> id = parseInteger(idText, QStringLiteral("Numer badania"), 1, 2147483647);
    if (!id)
        return Status::failure(id.error());
    auto opened = CliDatabase::open(path, context.err);
    if (!opened)
        return Status::failure(opened.error());
    // Kept as a member because the card is this database's study record, and card() refers to it
    // from now on.
    m_database = std::move(opened).value();
    TLomira& study = m_database->study();
    try {
        if (!study.Odczyt_bad(*id))
            return Status::failure(QStringLiteral("W bazie nie ma badania o numerze %1.").arg(*id));
    } catch (const DatabaseError& error) {
        return Status::failure(
            QStringLiteral("Błąd odczytu badania %1:\n%2").arg(*id).arg(error.message()));
    }
    // A study whose type has no row in kCardTypes is refused before the request changes. Otherwise
    // the request takes over the type and its name, and clearing typZBadania marks typ as final.
    if (r.typZBadania) {
        const std::optional<QString> name = cardTypeName(study.typ_danych);
        if (!name)
            return Status::failure(
                QStringLiteral("Badanie numer %1 nie jest kartą kontrolną ani badaniem odzysku.")
                    .arg(*id));
        r.typ = study.typ_danych;
        r.typName = *name;
        r.typZBadania = false;
        if (const Status fits = optionsFitType(r); !fits)
            return fits;
    }
    if (study.typ_danych != r.typ)
        return Status::failure(
            QStringLiteral("Badanie numer %1 nie jest kartą typu %2.").arg(*id).arg(r.typName));
    // Has to follow Odczyt_bad, as the flag describes the study that the record read last.
    r.opcje.rozstepBezwzgl = m_database->repeatedCardAbsoluteR();
    return success();
}

Status CardSource::readComparedCards() {
    // A card from a file has no m_database and a stored one may have no compared cards; both
    // succeed with nothing read.
    if (!m_database || m_database->study().ile_porown_kart < 1)
        return success();
    try {
        if (!m_database->study().Odczyt_dodatk_kart())
            return Status::failure(QStringLiteral("Nie można odczytać kart do porównania."));
    } catch (const DatabaseError& error) {
        return Status::failure(QStringLiteral("Błąd odczytu kart do porównania:\n") +
                               error.message());
    }
    return success();
}

} // namespace lomira::cli
