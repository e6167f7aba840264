/*
 * Computes the X of samples from a calibration curve, with the uncertainty where there is one. The
 * run method first takes the sample texts out of the arguments, then checks the options and parses
 * all readings before it opens a curve. The curve comes from a database study or from a file of
 * points, and both ways end in Report. Report calculates the curve, then each sample, and prints
 * text or one JSON object. A sample that cannot be calculated is reported in its own place and
 * does not stop the others.
 */
#include "app/cli/WynikCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CurvePointsFile.h"
#include "app/cli/StoredCurve.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "model/TLomiraV.h"
#include "model/WynikProbki.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lomira::cli {

namespace {

const QString kProbka = QStringLiteral("--probka");

// The arguments with every "--probka TEXT" (or "--probka=TEXT") taken out: the option may
// be given once for each sample, which the common parser does not allow.
struct SplitArguments {
    QStringList rest;
    // The raw text of each sample in the order given; the place in this list, counted from 1, is
    // the sample number in messages.
    QStringList probki;
};

// Takes "--wzor 1 --probka "2 3" p.txt" apart into the rest "--wzor 1 p.txt" and one sample "2 3".
// It fails only when --probka is the last argument and has no text after it.
Result<SplitArguments> SplitSamples(const QStringList& args) {
    SplitArguments split;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg.startsWith(kProbka + QLatin1Char('='))) {
            // Skips the name and the equals sign: "--probka" has 8 characters, so the text starts
            // at index 9.
            split.probki << arg.mid(kProbka.size() + 1);
        } else if (arg == kProbka) {
            if (i + 1 >= args.size()) {
                return Result<SplitArguments>::failure(
                    QStringLiteral("Brak wartości opcji %1").arg(kProbka));
            }
            // Moves past the value as well, so that it is not read again as an argument. Whatever
            // follows is taken as the readings, even if it starts with a dash.
            split.probki << args[++i];
        } else {
            split.rest << arg;
        }
    }
    return split;
}

// Splits at white space and semicolons only, leaving a comma inside its number: "1,2 1,4;1,3"
// gives three readings. An empty text gives an empty list and no error here.
Result<OdczytyProbki> ParseSample(const QString& text, int nr) {
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    OdczytyProbki odczyty;
    const QStringList fields = text.split(separators, Qt::SkipEmptyParts);
    // The count is checked before any number is parsed; exactly kMaxOdczytow readings still pass.
    if (fields.size() > kMaxOdczytow) {
        return Result<OdczytyProbki>::failure(
            QStringLiteral("Próbka %1: więcej niż %2 odczytów").arg(nr).arg(kMaxOdczytow));
    }
    for (const QString& field : fields) {
        const Result<double> value = ParseNumberChecked(field, QLatin1Char(','));
        if (!value) {
            // The error is joined on with + rather than put in with arg(), so a percent sign in it
            // cannot be mistaken for a placeholder.
            return Result<OdczytyProbki>::failure(QStringLiteral("Próbka %1: ").arg(nr) +
                                                  value.error());
        }
        odczyty.push_back(*value);
    }
    return odczyty;
}

// A failed sample has only the key "blad". The numbers go out as they are, not rounded as in the
// text form, and "u" and "U" are two different keys, present only when there is an uncertainty.
QJsonObject SampleJson(const TWynikProbki& w) {
    if (!w.ok()) {
        return {{QStringLiteral("blad"), w.blad}};
    }
    QJsonObject sample{{QStringLiteral("srednia"), w.srednia},
                       {QStringLiteral("m"), w.m},
                       {QStringLiteral("x"), w.x}};
    if (w.niepewnosc) {
        sample.insert(QStringLiteral("u"), w.niepewnosc->ustd);
        sample.insert(QStringLiteral("U"), w.niepewnosc->uext);
    }
    return sample;
}

// The line of one sample, with X and its uncertainty in the forms of the calculation window.
QString SampleText(const TWynikProbki& w, int nr, int q, QChar separator) {
    const QString head = QStringLiteral("Próbka %1: ").arg(nr);
    if (!w.ok()) {
        return head + QStringLiteral("błąd: ") + w.blad;
    }
    // The arg() calls apply to the literal alone and not to `head`, because they bind tighter than
    // +.
    QString line = head + QStringLiteral("średnia = %1, m = %2, X = %3")
                              .arg(FormatSignificant(5, 1e10, w.srednia, separator))
                              .arg(w.m)
                              .arg(FormatFixed(9 - q, q, w.x, separator));
    if (w.niepewnosc) {
        // The standard uncertainty gets one place more than X and U. With q = 3, X and U are
        // formatted with 6 and 3, u with 5 and 4; each pair adds up to 9.
        line += QStringLiteral(", u = ") +
                FormatRounded(8 - q, q + 1, w.niepewnosc->ustd, separator).trimmed() +
                QStringLiteral(", U = ± ") +
                FormatRounded(9 - q, q, w.niepewnosc->uext, separator).trimmed();
    }
    return line;
}

// Returns bad input when the curve cannot be calculated, but success even if some samples failed,
// as their errors are part of the output.
int Report(TLomiraV& curve, std::optional<int> wzor, const std::vector<OdczytyProbki>& probki,
           bool json, CliContext& context) {
    const auto wariant = wzor ? static_cast<TWariantWzoru>(*wzor) : curve.domyslny_wzor;
    // Must come before the samples, which are calculated from the finished curve, and before
    // Koma3cyfX and zapis_wzoru are asked below.
    if (!curve.Obliczenie_krzywej(wariant)) {
        return badInput(context, curve.errorstr);
    }
    std::vector<TWynikProbki> wyniki;
    for (const OdczytyProbki& odczyty : probki) {
        wyniki.push_back(ObliczWynikProbki(curve, odczyty));
    }
    if (json) {
        QJsonArray array;
        for (const TWynikProbki& w : wyniki) {
            array.append(SampleJson(w));
        }
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("probki"), array}})
                           .toJson(QJsonDocument::Compact)
                    << Qt::endl;
        return kExitOk;
    }
    // One value of q for all samples, taken from the curve, so the X of every line has the same
    // number of places.
    const int q = curve.Koma3cyfX() + 1;
    context.out << QStringLiteral("Równanie regresji:") << curve.zapis_wzoru() << Qt::endl;
    for (std::size_t i = 0; i < wyniki.size(); ++i) {
        context.out << SampleText(wyniki[i], static_cast<int>(i) + 1, q, context.decimalSeparator)
                    << Qt::endl;
    }
    return kExitOk;
}

} // namespace

QString WynikCommand::summary() const {
    return QStringLiteral("stężenia próbek z krzywej kalibracji z niepewnością");
}

QString WynikCommand::help() const {
    return QStringLiteral(
        "wynik [--wzor N] [--log] [--tryb 0|1] [--p 95|99] [--tylko-kalibracja]\n"
        "      (PLIK | --baza PLIK_BAZY --id N) --probka \"y1 y2 ...\" [--probka ...] [--json]\n"
        "  Oblicza X każdej próbki ze średniej jej odczytów według krzywej kalibracji:\n"
        "  z punktów w PLIK (jak w poleceniu krzywa; \"-\" czyta standardowe wejście) albo\n"
        "  z badania numer N zapisanego w bazie PLIK_BAZY. Dla wzorów Y=b*X i Y=a+b*X\n"
        "  także niepewność standardowa u i rozszerzona U.\n"
        "  --wzor N           wzór 0..6 (domyślnie 1, dla badania z bazy jego wzór domyślny)\n"
        "  --log              dopasowanie względem log10 X (tylko z PLIK; w bazie decyduje\n"
        "                     metodyka badania)\n"
        "  --tryb             0: odchylenie ze średnich odczytów, 1: z pojedynczych odczytów\n"
        "  --p                poziom ufności rozkładu t (domyślnie z ustawień)\n"
        "  --tylko-kalibracja niepewność tylko z precyzji kalibracji (bez składnika 1/m)\n"
        "  --probka           odczyty jednej próbki, oddzielone spacjami lub średnikami;\n"
        "                     opcję podaje się raz dla każdej próbki\n"
        "  --json             {\"probki\": [{\"srednia\", \"m\", \"x\", \"u\", \"U\"} lub "
        "{\"blad\"}]}\n");
}

int WynikCommand::run(const QStringList& args, CliContext& context) {
    // Comes before the common parser, which gets only what is left over.
    const Result<SplitArguments> split = SplitSamples(args);
    if (!split) {
        return badInput(context, split.error());
    }
    const auto parsed = CliArguments::parse(
        split->rest,
        {QStringLiteral("--log"), QStringLiteral("--json"), QStringLiteral("--tylko-kalibracja")},
        {QStringLiteral("--wzor"), QStringLiteral("--tryb"), QStringLiteral("--p"),
         QStringLiteral("--baza"), QStringLiteral("--id")});
    if (!parsed) {
        return badInput(context, parsed.error());
    }
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    const std::optional<QString> idText = parsed->value(QStringLiteral("--id"));
    // The first part refuses a file together with --baza, and neither of them. The second is
    // needed for --baza with two or more files, which the first lets through: true and false are
    // not equal.
    if (baza.has_value() == (parsed->positional().size() == 1) || parsed->positional().size() > 1) {
        return badInput(context, QStringLiteral("Podaj jeden plik z punktami krzywej albo "
                                                "--baza PLIK_BAZY --id N"));
    }
    if (baza.has_value() != idText.has_value()) {
        return badInput(context, QStringLiteral("Opcje --baza i --id podaje się razem"));
    }
    if (baza && parsed->has(QStringLiteral("--log"))) {
        return badInput(context, QStringLiteral("Dla badania z bazy zależność logarytmiczną "
                                                "określa jego metodyka; opcja --log nie dotyczy"));
    }
    if (split->probki.isEmpty()) {
        return badInput(
            context, QStringLiteral("Podaj odczyty co najmniej jednej próbki: --probka \"y1 y2\""));
    }
    // Left empty without --wzor, so that Report can use the formula of a stored study; a curve
    // from a file gets kLiniowa instead.
    std::optional<int> wzor;
    if (const auto wzorText = parsed->value(QStringLiteral("--wzor"))) {
        const Result<int> parsedWzor =
            parseInteger(*wzorText, QStringLiteral("Wzór"), kOdzera, kWielomian3st);
        if (!parsedWzor) {
            return badInput(context, parsedWzor.error());
        }
        wzor = *parsedWzor;
    }
    const Result<int> tryb =
        parseInteger(parsed->value(QStringLiteral("--tryb")).value_or(QStringLiteral("0")),
                     QStringLiteral("Tryb"), 0, 1);
    const Result<int> id = parseInteger(idText.value_or(QStringLiteral("1")),
                                        QStringLiteral("Numer badania"), 1, 0x7fffffff);
    const Result<Tprawd_testu> prawd = parsed->probability(context.probabilities.t);
    // Each result is dereferenced only after this loop; the first error in the order mode, study
    // number, probability is the one shown.
    for (const QString& error : {tryb.error(), id.error(), prawd.error()}) {
        if (!error.isEmpty()) {
            return badInput(context, error);
        }
    }
    std::vector<OdczytyProbki> probki;
    for (const QString& text : split->probki) {
        const Result<OdczytyProbki> odczyty =
            ParseSample(text, static_cast<int>(probki.size()) + 1);
        if (!odczyty) {
            return badInput(context, odczyty.error());
        }
        probki.push_back(*odczyty);
    }

    // Declared before the curve of either branch, so it outlives both, as they keep working with
    // it.
    StudyEnvironment env;
    env.rsdKrzywej = *tryb;
    env.regresja.probabilities.t = *prawd;
    env.regresja.precisionOfCalibrationOnly = parsed->has(QStringLiteral("--tylko-kalibracja"));
    env.regresja.decimalSeparator = context.decimalSeparator;
    const bool json = parsed->has(QStringLiteral("--json"));
    if (baza) {
        auto stored = StoredCurve::open(*baza, *id, env, context.err);
        if (!stored) {
            return badInput(context, stored.error());
        }
        // The study lies inside `stored`, which therefore has to live until Report returns.
        return Report((*stored)->study(), wzor, probki, json, context);
    }
    const CommandLineMethod method(parsed->has(QStringLiteral("--log")));
    // The environment keeps only the address of `method`, so it is set before the curve is built
    // and `method` stays in scope through Report.
    env.nazwy = &method;
    TLomiraV curve(env);
    const Status points = ReadCurvePoints(curve, parsed->positional().front(), context);
    if (!points) {
        return badInput(context, points.error());
    }
    return Report(curve, wzor.value_or(kLiniowa), probki, json, context);
}

} // namespace lomira::cli
