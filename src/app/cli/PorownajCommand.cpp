/*
 * Compares two calibration curves by the F test of their residual variances and, when it passes,
 * reports averaged coefficients. run() checks the arguments, loads each file into its own
 * TLomiraV, both built from one environment, and gives the pair to PorownajKrzywe. The
 * CurveFComparison that comes back supplies both the JSON and the text, so the verdict is decided
 * once and not worked out again for printing.
 */
#include "app/cli/PorownajCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CurvePointsFile.h"
#include "base/ConsolePrompt.h"
#include "base/NumberFormat.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CurveFTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

QString PorownajCommand::summary() const {
    return QStringLiteral("test F dwóch krzywych kalibracji: czy można uśredniać współczynniki");
}

QString PorownajCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli porownaj PLIK1 PLIK2 [--wzor N] [--p 95|99] [--json]\n\n"
        "Dopasowuje wzór N (domyślnie 1: Y = a + b*X; 0..6 jak w poleceniu krzywa) do obu\n"
        "krzywych z plików poziomów kalibracji (X i odczyty w wierszu, \"-\" czyta standardowe\n"
        "wejście) i porównuje testem F-Snedecora wariancje resztowe: większa przez mniejszą,\n"
        "z wartością krytyczną F dla stopni swobody obu krzywych na poziomie --p (domyślnie\n"
        "z ustawień użytkownika). Gdy F < Fkryt, podaje średnie współczynniki a i b.\n"
        "Z --json: {\"s1\", \"s2\" (wariancje), \"f\", \"f_kryt\", \"mozna_usredniac\", a gdy\n"
        "prawda także \"a\" i \"b\"}.\n");
}

int PorownajCommand::run(const QStringList& rawArgs, CliContext& context) {
    const Result<CliArguments> parsed = CliArguments::parse(
        rawArgs, {QStringLiteral("--json")}, {QStringLiteral("--wzor"), QStringLiteral("--p")});
    if (!parsed)
        return badInput(context, parsed.error());
    const CliArguments& args = *parsed;
    if (args.positional().size() != 2)
        return badInput(context, QStringLiteral("Podaj dwa pliki z krzywymi kalibracji."));
    // Without --wzor the straight line with intercept, formula 1, is used. The bounds keep the
    // later cast to TWariantWzoru within the enumeration.
    const Result<int> wzor =
        parseInteger(args.value(QStringLiteral("--wzor")).value_or(QStringLiteral("1")),
                     QStringLiteral("Wzór"), kOdzera, kWielomian3st);
    if (!wzor)
        return badInput(context, wzor.error());
    // Only the F level is taken from --p, with the user's F setting as the default.
    const Result<Tprawd_testu> level = args.probability(context.probabilities.f);
    if (!level)
        return badInput(context, level.error());

    // There is no --log option here, so X is used as it stands. Both studies reach this object
    // through a pointer in env, so it must outlive them.
    const CommandLineMethod method(false);
    StudyEnvironment env;
    env.regresja.decimalSeparator = context.decimalSeparator;
    env.regresja.probabilities.f = *level;
    env.nazwy = &method;
    TLomiraV krzywaI(env);
    TLomiraV krzywaII(env);
    for (int k = 0; k < 2; ++k) {
        TLomiraV& krzywa = k == 0 ? krzywaI : krzywaII;
        if (const Status read = ReadCurvePoints(krzywa, args.positional().at(k), context); !read)
            return badInput(context, read.error());
        // Only sets the formula; no fit is called here. PorownajKrzywe needs both studies with
        // their points and the same formula already in place.
        krzywa.domyslny_wzor = static_cast<TWariantWzoru>(*wzor);
    }
    const Result<CurveFComparison> test = PorownajKrzywe(krzywaI, krzywaII, *level);
    // A comparison that cannot be calculated is a failed run, kExitFailed, while an unreadable
    // file above counts as bad input.
    if (!test) {
        ConsolePrompt(context.err).error(QStringLiteral("Nie można obliczyć F"), test.error());
        return kExitFailed;
    }

    if (args.has(QStringLiteral("--json"))) {
        QJsonObject result{{QStringLiteral("s1"), test->s1},
                           {QStringLiteral("s2"), test->s2},
                           {QStringLiteral("f"), test->f},
                           {QStringLiteral("f_kryt"), test->fKryt},
                           {QStringLiteral("mozna_usredniac"), test->moznaUsredniac}};
        // The keys a and b are left out when averaging is not allowed, so a consumer should test
        // "mozna_usredniac" first.
        if (test->moznaUsredniac) {
            result.insert(QStringLiteral("a"), test->a);
            result.insert(QStringLiteral("b"), test->b);
        }
        context.out << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
        return kExitOk;
    }
    const QChar sep = context.decimalSeparator;
    const auto f = [sep](double v) { return FormatSignificant(5, 1e10, v, sep); };
    // The larger variance is the numerator, and s2Wieksza picks the label to match. With s1 = 0.02
    // and s2 = 0.05 the line reads F = s2^2/s1^2 and the value is 2.5. The degrees of freedom nu1
    // and nu2 are printed in the order the comparison gives them.
    context.out << QStringLiteral("Wariancja krzywej I:  ") << f(test->s1) << Qt::endl
                << QStringLiteral("Wariancja krzywej II: ") << f(test->s2) << Qt::endl
                << (test->s2Wieksza ? QStringLiteral("F = s2^2/s1^2 = ")
                                    : QStringLiteral("F = s1^2/s2^2 = "))
                << FormatRounded(1, 2, test->f, sep).trimmed() << Qt::endl
                << QStringLiteral("Fkryt(%1,%2) = ").arg(test->nu1).arg(test->nu2)
                << FormatRounded(1, 2, test->fKryt, sep).trimmed() << Qt::endl;
    // Equality counts as not passing. The exit code is still kExitOk, because a negative verdict
    // is a valid result of the test; scripts have to read the output to tell the two apart.
    if (!test->moznaUsredniac) {
        context.out << QStringLiteral("F >= Fkryt: nie można uśredniać współczynników krzywych.")
                    << Qt::endl;
        return kExitOk;
    }
    context.out << QStringLiteral("F < Fkryt: można uśredniać współczynniki krzywych.")
                << Qt::endl
                << QStringLiteral("Średnie b = ") << f(test->b) << Qt::endl
                << QStringLiteral("Średnie a = ") << f(test->a) << Qt::endl;
    return kExitOk;
}

} // namespace lomira::cli
