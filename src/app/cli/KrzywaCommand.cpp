#include "app/cli/KrzywaCommand.h"

#include "app/cli/CliArguments.h"
#include "calc/CalibrationLevels.h"
#include "model/StudyNameLookup.h"
#include "model/TLomiraV.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <optional>
#include <vector>

namespace lomira::cli {

namespace {

constexpr int kIdMetody = 1;

// The only method a command-line study knows: it says whether X is taken as log10 X.
class CommandLineMethod : public StudyNameLookup {
public:
    explicit CommandLineMethod(bool log)
        : m_log(log) {}
    std::optional<SubstanceNames> Substancja(int) const override { return std::nullopt; }
    std::optional<MethodNames> Metodyka(int id) const override {
        if (id != kIdMetody) {
            return std::nullopt;
        }
        MethodNames method;
        method.log = m_log;
        return method;
    }
    QString Osoba(int) const override { return {}; }

private:
    bool m_log;
};

QString Json17(double v) {
    return QString::number(v, 'g', 17);
}

QString JsonString(const QString& text) {
    // A one-element array is the simplest way to have Qt escape a JSON string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

struct Field {
    QString name;
    double value;
};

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

QString JsonReport(const TLomiraV& s, const std::vector<Field>& reading) {
    QString text = QStringLiteral("{\"wzor\": %1, \"n\": %2").arg(s.wariant).arg(s.nn);
    for (const Field& f : FitFields(s)) {
        text += QStringLiteral(", \"%1\": %2").arg(f.name, Json17(f.value));
    }
    text += QStringLiteral(", \"rownanie\": ") + JsonString(s.zapis_wzoru());
    for (const Field& f : reading) {
        text += QStringLiteral(", \"%1\": %2").arg(f.name, Json17(f.value));
    }
    return text + QStringLiteral("}\n");
}

QString TextReport(const TLomiraV& s, const std::vector<Field>& reading) {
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
    if (s.wariant == kOdzera || s.wariant == kLiniowa) {
        lines << QStringLiteral("RSS = ") + f(s.RSS) << QStringLiteral("Sa = ") + f(s.Sa)
              << QStringLiteral("Sb = ") + f(s.Sb)
              << QStringLiteral("Przedział ufności a: ±") + f(s.CI_alfa)
              << QStringLiteral("Przedział ufności b: ±") + f(s.CI_Beta);
    }
    if (!reading.empty()) {
        lines << QStringLiteral("X = ") + f(reading[0].value)
              << QStringLiteral("Niepewność standardowa u = ") + f(reading[1].value)
              << QStringLiteral("Niepewność rozszerzona U = ") + f(reading[2].value);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

Result<QString> ReadText(const QString& path, CliContext& context) {
    if (path == QStringLiteral("-")) {
        return context.in.readAll();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<QString>::failure(QStringLiteral("Nie można otworzyć pliku: ") + path);
    }
    return QString::fromUtf8(file.readAll());
}

void FillStudy(TLomiraV& study, const std::vector<CalibrationLevel>& levels) {
    const int readings = levels.empty() ? 1 : static_cast<int>(levels.front().odczyty.size());
    study.Setile_powt(readings);
    study.Setile(static_cast<int>(levels.size()));
    for (int i = 1; i <= study.ile(); ++i) {
        const CalibrationLevel& level = levels.at(static_cast<std::size_t>(i - 1));
        T1Pomiar& p = study.Punkt(i);
        p.wart_x = level.x;
        std::copy(level.odczyty.begin(), level.odczyty.end(), p.odczyty.begin() + 1);
        // As data entry keeps it: Y of a level is the mean of its readings.
        p.wart_y = p.SredniaOdczytow(readings);
    }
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
        "             z niepewnością standardową i rozszerzoną\n"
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
    const std::optional<QString> wzorText = parsed->value(QStringLiteral("--wzor"));
    if (!wzorText) {
        return badInput(context, QStringLiteral("Brak opcji --wzor (0..6)"));
    }
    const Result<int> wzor =
        parseInteger(*wzorText, QStringLiteral("Wzór"), kOdzera, kWielomian3st);
    const Result<int> tryb =
        parseInteger(parsed->value(QStringLiteral("--tryb")).value_or(QStringLiteral("0")),
                     QStringLiteral("Tryb"), 0, 1);
    const Result<int> m =
        parseInteger(parsed->value(QStringLiteral("--m")).value_or(QStringLiteral("1")),
                     QStringLiteral("Liczba powtórzeń"), 0, kMaxOdczytow);
    const Result<Tprawd_testu> prawd = parsed->probability(context.probabilities.t);
    for (const QString& error : {wzor.error(), tryb.error(), m.error(), prawd.error()}) {
        if (!error.isEmpty()) {
            return badInput(context, error);
        }
    }
    std::optional<double> reading;
    if (const auto yText = parsed->value(QStringLiteral("--x"))) {
        const Result<double> y = ParseNumberChecked(*yText, context.decimalSeparator);
        if (!y) {
            return badInput(context, y.error());
        }
        reading = *y;
    }
    const Result<QString> text = ReadText(parsed->positional().front(), context);
    if (!text) {
        return badInput(context, text.error());
    }
    const auto levels = ParseCalibrationLevels(*text);
    if (!levels) {
        return badInput(context, levels.error());
    }

    const CommandLineMethod method(parsed->has(QStringLiteral("--log")));
    StudyEnvironment env;
    env.rsdKrzywej = *tryb;
    env.regresja.probabilities.t = *prawd;
    env.regresja.decimalSeparator = context.decimalSeparator;
    env.nazwy = &method;
    TLomiraV study(env);
    study.id_metody = kIdMetody;
    FillStudy(study, *levels);
    if (!study.Obliczenie_krzywej(static_cast<TWariantWzoru>(*wzor))) {
        return badInput(context, study.errorstr);
    }
    std::vector<Field> results;
    if (reading) {
        const double x = study.oblicz_X(*reading);
        if (!study.errorstr.isEmpty()) {
            return badInput(context, study.errorstr);
        }
        const TNiepewnosc u = study.Delta(*reading, *m);
        results = {
            {QStringLiteral("x"), x}, {QStringLiteral("u"), u.ustd}, {QStringLiteral("U"), u.uext}};
    }
    context.out << (parsed->has(QStringLiteral("--json")) ? JsonReport(study, results)
                                                          : TextReport(study, results));
    return kExitOk;
}

} // namespace lomira::cli
