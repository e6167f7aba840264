/*
 * Fits a calibration curve to the points of a file and writes the fit as text or JSON, on request
 * with the X that belongs to a given reading. run() checks the options before it opens the data,
 * loads the points into a TLomiraV, fits the chosen formula and only then evaluates the reading.
 * Both reports take the fitted study together with a list of extra fields, so run() decides what
 * is said about the reading and the report functions lay it out. The report is written as the last
 * step, and each earlier failure returns through badInput without one.
 */
#include "app/cli/KrzywaCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CurvePointsFile.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "model/TLomiraV.h"
#include "model/WynikProbki.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>
#include <vector>

namespace lomira::cli {

namespace {

// Seventeen significant digits let a reader recover the exact double: 0.1 is written as
// 0.10000000000000001. The decimal sign is a point whatever separator the user has set, as JSON
// requires.
QString Json17(double v) {
    return QString::number(v, 'g', 17);
}

QString JsonString(const QString& text) {
    // A one-element array is the simplest way to have Qt escape a JSON string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strips the brackets of the array and keeps the quotes: for ["a"], 5 bytes long, mid(1, 3)
    // leaves "a" with its quotes. This depends on the Compact format, which puts no line breaks or
    // indentation inside the brackets.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

struct Field {
    QString name;
    double value;
};

// The order here is the order of the keys in the JSON report. All twelve values are listed for
// every formula, including those TextReport omits, such as c and d for a straight line.
std::vector<Field> FitFields(const TLomiraV& s) {
    return {{QStringLiteral("a"), s.AX},
            {QStringLiteral("b"), s.BX},
            {QStringLiteral("c"), s.CX},
            {QStringLiteral("d"), s.DX},
            {QStringLiteral("r"), s.R},
            {QStringLiteral("rsd"), s.RSD},
            {QStringLiteral("wariancja"), s.wariancja},
            {QStringLiteral("rss"), s.RSS},
            {QStringLiteral("sa"), s.Sa},
            {QStringLiteral("sb"), s.Sb},
            {QStringLiteral("ci_a"), s.CI_alfa},
            {QStringLiteral("ci_b"), s.CI_Beta}};
}

// Assembling the text directly keeps the keys in the order they are appended, where a QJsonObject
// would sort them. Keys are inserted unescaped, so field names must stay plain; the equation is
// free text and goes through JsonString.
QString JsonReport(const TLomiraV& s, const std::vector<Field>& reading) {
    QString text = QStringLiteral("{\"wzor\": %1, \"n\": %2").arg(s.wariant).arg(s.nn);
    for (const Field& f : FitFields(s)) {
        text += QStringLiteral(", \"%1\": %2").arg(f.name, Json17(f.value));
    }
    text += QStringLiteral(", \"rownanie\": ") + JsonString(s.zapis_wzoru());
    // With no --x the list is empty and the keys are absent, not null. The names u and U differ
    // only in case, so a consumer has to compare keys case-sensitively.
    for (const Field& f : reading) {
        text += QStringLiteral(", \"%1\": %2").arg(f.name, Json17(f.value));
    }
    return text + QStringLiteral("}\n");
}

QString TextReport(const TLomiraV& s, const std::vector<Field>& reading) {
    // The separator comes from the study's own settings, which run() filled from the context, so
    // the numbers here follow the user's decimal sign, unlike those in the JSON.
    const QChar separator = s.Ustawienia().decimalSeparator;
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    QStringList lines;
    lines << QStringLiteral("Równanie regresji:") + s.zapis_wzoru()
          << QStringLiteral("Liczba punktów: %1").arg(s.nn);
    lines << QStringLiteral("a = ") + f(s.AX) << QStringLiteral("b = ") + f(s.BX);
    if (s.wariant == kWielomian2st || s.wariant == kWielomian3st) {
        lines << QStringLiteral("c = ") + f(s.CX);
    }
    if (s.wariant == kWielomian3st) {
        lines << QStringLiteral("d = ") + f(s.DX);
    }
    lines << QStringLiteral("r = ") + f(s.R) << QStringLiteral("RSD = ") + f(s.RSD)
          << QStringLiteral("Wariancja = ") + f(s.wariancja);
    // Formulas 0 and 1 alone get these error measures in the text; the JSON report carries the
    // same fields for all formulas.
    if (s.wariant == kOdzera || s.wariant == kLiniowa) {
        lines << QStringLiteral("RSS = ") + f(s.RSS) << QStringLiteral("Sa = ") + f(s.Sa)
              << QStringLiteral("Sb = ") + f(s.Sb)
              << QStringLiteral("Przedział ufności a: ±") + f(s.CI_alfa)
              << QStringLiteral("Przedział ufności b: ±") + f(s.CI_Beta);
    }
    if (!reading.empty()) {
        lines << QStringLiteral("X = ") + f(reading[0].value);
    }
    // The list holds no entry, x alone, or x, u and U, and is read by position. The order in which
    // run() adds the fields is therefore fixed: swapping u and U there would print each under the
    // other's label.
    if (reading.size() == 3) {
        lines << QStringLiteral("Niepewność standardowa u = ") + f(reading[1].value)
              << QStringLiteral("Niepewność rozszerzona U = ") + f(reading[2].value);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString KrzywaCommand::summary() const {
    return QStringLiteral("dopasowanie krzywej kalibracji jednym z siedmiu wzorów");
}

QString KrzywaCommand::help() const {
    return QStringLiteral(
        "krzywa --wzor N [--log] [--tryb 0|1] [--p 95|99] [--x Y [--m M]] [--json] PLIK\n"
        "  Dopasowuje wzór N (0 Y=b*X, 1 Y=a+b*X, 2 Y=a+b/X, 3 Y=a*EXP(b*X), 4 Y=a*X^b,\n"
        "  5 wielomian 2 st., 6 wielomian 3 st.) do poziomów kalibracji z PLIK (\"-\" czyta\n"
        "  standardowe wejście): w wierszu X i jeden lub więcej odczytów, oddzielone spacjami,\n"
        "  tabulatorami lub średnikami, przecinek lub kropka dziesiętna, # zaczyna komentarz.\n"
        "  --log      dopasowanie względem log10 X\n"
        "  --tryb     0: odchylenie ze średnich odczytów, 1: z pojedynczych odczytów\n"
        "  --p        poziom ufności rozkładu t (domyślnie 95)\n"
        "  --x Y      także X dla odczytu Y ze średniej z M powtórzeń (--m, domyślnie 1)\n"
        "             z niepewnością standardową i rozszerzoną (wzory 0 i 1)\n"
        "  --json     wynik w formacie JSON, liczby z 17 cyframi znaczącymi\n");
}

int KrzywaCommand::run(const QStringList& args, CliContext& context) {
    const auto parsed =
        CliArguments::parse(args, {QStringLiteral("--log"), QStringLiteral("--json")},
                            {QStringLiteral("--wzor"), QStringLiteral("--tryb"),
                             QStringLiteral("--p"), QStringLiteral("--x"), QStringLiteral("--m")});
    if (!parsed) {
        return badInput(context, parsed.error());
    }
    if (parsed->positional().size() != 1) {
        return badInput(context,
                        QStringLiteral("Podaj jeden plik z danymi (\"-\" to standardowe wejście)"));
    }
    // The formula has no default, while --tryb falls back to 0 and --m to 1.
    const std::optional<QString> wzorText = parsed->value(QStringLiteral("--wzor"));
    if (!wzorText) {
        return badInput(context, QStringLiteral("Brak opcji --wzor (0..6)"));
    }
    // The bounds are the first and last formula, which keeps the later cast to TWariantWzoru
    // within the enumeration.
    const Result<int> wzor =
        parseInteger(*wzorText, QStringLiteral("Wzór"), kOdzera, kWielomian3st);
    const Result<int> tryb =
        parseInteger(parsed->value(QStringLiteral("--tryb")).value_or(QStringLiteral("0")),
                     QStringLiteral("Tryb"), 0, 1);
    const Result<int> m =
        parseInteger(parsed->value(QStringLiteral("--m")).value_or(QStringLiteral("1")),
                     QStringLiteral("Liczba powtórzeń"), 0, kMaxOdczytow);
    const Result<Tprawd_testu> prawd = parsed->probability(context.probabilities.t);
    // The first non-empty error in this order is the one reported. The values are dereferenced
    // below without another check, so a failed parse must carry an error text and a successful one
    // an empty text.
    for (const QString& error : {wzor.error(), tryb.error(), m.error(), prawd.error()}) {
        if (!error.isEmpty()) {
            return badInput(context, error);
        }
    }
    // Kept optional so that a reading of 0 stays distinct from no --x at all.
    std::optional<double> reading;
    if (const auto yText = parsed->value(QStringLiteral("--x"))) {
        const Result<double> y = ParseNumberChecked(*yText, context.decimalSeparator);
        if (!y) {
            return badInput(context, y.error());
        }
        reading = *y;
    }
    // env holds the address of this object, so it is declared before env and the study and
    // outlives both.
    const CommandLineMethod method(parsed->has(QStringLiteral("--log")));
    StudyEnvironment env;
    env.rsdKrzywej = *tryb;
    env.regresja.probabilities.t = *prawd;
    env.regresja.decimalSeparator = context.decimalSeparator;
    env.nazwy = &method;
    TLomiraV study(env);
    const Status points = ReadCurvePoints(study, parsed->positional().front(), context);
    if (!points) {
        return badInput(context, points.error());
    }
    if (!study.Obliczenie_krzywej(static_cast<TWariantWzoru>(*wzor))) {
        return badInput(context, study.errorstr);
    }
    std::vector<Field> results;
    if (reading) {
        // A failure shows only in errorstr, not in the returned number, so the text has to be
        // checked before x is used.
        const double x = study.oblicz_X(*reading);
        if (!study.errorstr.isEmpty()) {
            return badInput(context, study.errorstr);
        }
        results = {{QStringLiteral("x"), x}};
        // The uncertainty model is the straight line's; other formulas have none.
        if (MaNiepewnosc(study.wariant)) {
            // Takes the reading itself, not the x computed from it, along with the number of
            // repeats behind that reading.
            const TNiepewnosc u = study.Delta(*reading, *m);
            results.push_back({QStringLiteral("u"), u.ustd});
            results.push_back({QStringLiteral("U"), u.uext});
        }
    }
    context.out << (parsed->has(QStringLiteral("--json")) ? JsonReport(study, results)
                                                          : TextReport(study, results));
    return kExitOk;
}

} // namespace lomira::cli
