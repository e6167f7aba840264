/*
 * Presents an already computed recovery card as a JSON object or as lines of text. Both functions
 * read the mean, the deviations and the limits from the study, then walk its points from 1 to
 * ile(). They also ask Oblicz_regresje_odzysku() for the recovery line, so the card itself must be
 * calculated before either is called.
 */
#include "app/cli/RecoveryCardOutput.h"

#include "base/NumberFormat.h"
#include "cards/RecoveryCard.h"

#include <QJsonArray>
#include <cmath>
#include <optional>

namespace lomira::cli {

namespace {

// A recovery is reported only for a point with a positive added amount and at least one valid
// reading. The index i counts from 1.
std::optional<double> pointRecovery(const TLomiraV& study, int i) {
    if (study.dodatekOdzysku(i) <= 0 || study.IleWaznychOdczytow(i) == 0)
        return std::nullopt;
    return study.SredniOdzysk(i);
}

// JSON has no notation for infinity or NaN, so such a regression value is stored as null.
QJsonValue number(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue();
}

// Takes three neighbouring limits out of the six: first = 0 gives indexes 0 to 2, the lower ones,
// and first = 3 gives 3 to 5, the upper ones.
QJsonArray limits(const TLomiraV& study, std::size_t first) {
    QJsonArray a;
    for (std::size_t L = 0; L < 3; ++L)
        a.append(study.granice.at(first + L));
    return a;
}

} // namespace

QJsonObject RecoveryCardJson(const TLomiraV& study) {
    QJsonArray points;
    for (int i = 1; i <= study.ile(); ++i) {
        const std::optional<double> r = pointRecovery(study, i);
        // A point without a recovery adds null instead of being skipped, so array position i - 1
        // always belongs to point i.
        points.append(r ? QJsonValue(*r) : QJsonValue());
    }
    QJsonObject o{{QStringLiteral("typ"), QStringLiteral("odzysk")},
                  {QStringLiteral("n"), IleOdzyskow(study)},
                  {QStringLiteral("srednia"), study.srednia},
                  {QStringLiteral("sd"), study.odchyl},
                  {QStringLiteral("sd_sredniej"), study.odchyl_sredn_odzysku},
                  {QStringLiteral("granice_dolne"), limits(study, 0)},
                  {QStringLiteral("granice_gorne"), limits(study, 3)},
                  {QStringLiteral("odzysk_punktow"), points}};
    const Result<RegresjaOdzysku> line = Oblicz_regresje_odzysku(study);
    // When the line cannot be computed, "regresja" is null and the reason is dropped; the text
    // output shows it.
    o.insert(QStringLiteral("regresja"),
             line ? QJsonValue(QJsonObject{{QStringLiteral("a"), number(line->a)},
                                           {QStringLiteral("b"), number(line->b)},
                                           {QStringLiteral("r"), number(line->r)},
                                           {QStringLiteral("n"), line->n}})
                  : QJsonValue());
    return o;
}

QString RecoveryCardText(const TLomiraV& study, QChar separator) {
    const auto f = [separator](double v) { return FormatSignificant(5, 1e10, v, separator); };
    // The formatted number is trimmed before the percent sign is added, so no padding gets into
    // the sentence.
    const auto pc = [separator](double v) {
        return FormatRounded(1, 2, v, separator).trimmed() + QStringLiteral(" %");
    };
    QStringList lines;
    for (int i = 1; i <= study.ile(); ++i) {
        QString line = QStringLiteral("Punkt %1: średnia odczytów = %2")
                           .arg(i)
                           .arg(f(study.Srednia_otrzymana(i)));
        // Rejected readings are checked first and replace the whole line, because the mean written
        // above has no valid reading behind it. A missing addition keeps the mean and only adds a
        // remark.
        if (study.IleWaznychOdczytow(i) == 0)
            line = QStringLiteral("Punkt %1: wszystkie odczyty odrzucone").arg(i);
        else if (study.dodatekOdzysku(i) <= 0)
            line += QStringLiteral(", brak dodatku wzorca");
        else
            line += QStringLiteral(", odzysk = %1, SD = %2")
                        .arg(pc(study.SredniOdzysk(i)), pc(study.OdchylOdzysku(i)));
        lines << line;
    }
    // In each half of the array the second value is the warning limit and the third the
    // permissible one: 4 and 5 above, 1 and 2 below. Indexes 0 and 3 appear only in the JSON.
    const std::array<double, 6>& g = study.granice;
    lines << QStringLiteral("Liczba odzysków n = %1").arg(IleOdzyskow(study))
          << QStringLiteral("Średni odzysk = ") + pc(study.srednia)
          << QStringLiteral("Odchylenie standardowe odzysku = ") + pc(study.odchyl)
          << QStringLiteral("Odchylenie standardowe średniej odzysku = ") +
                 pc(study.odchyl_sredn_odzysku)
          << QStringLiteral("górna granica dopuszczalna = ") + pc(g[5])
          << QStringLiteral("górna granica ostrzegawcza = ") + pc(g[4])
          << QStringLiteral("dolna granica ostrzegawcza = ") + pc(g[1])
          << QStringLiteral("dolna granica dopuszczalna = ") + pc(g[2]);
    const Result<RegresjaOdzysku> line = Oblicz_regresje_odzysku(study);
    if (line)
        lines << QStringLiteral("Regresja odzysku: Y = %1 + %2·X   r = %3   punktów: %4")
                     .arg(f(line->a), f(line->b), f(line->r))
                     .arg(line->n);
    else
        lines << QStringLiteral("Regresja odzysku: ") + line.error();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace lomira::cli
