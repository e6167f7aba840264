/*
 * Reads the points of a recovery study from text, one point per line, and fills a study with them.
 * Each line is split into tokens, and parseLine() separates the leading point values from the
 * readings that follow. The whole input is parsed and checked before the study is cleared, so a
 * refused file leaves the study as it was.
 */
#include "app/cli/RecoveryPointsFile.h"

#include "base/NumberParse.h"

#include <QRegularExpression>
#include <vector>

namespace lomira::cli {

namespace {

struct Reading {
    double value = 0;
    bool rejected = false;
};

// The first two or four numbers of a line, depending on the input mode, and then its readings in
// file order.
struct PointLine {
    std::vector<double> values;
    std::vector<Reading> readings;
};

// With valueCount 2, the tokens 1,5 0,5 98 !102 give the values 1.5 and 0.5 and the readings 98
// and 102, the latter marked as rejected.
Result<PointLine> parseLine(const QStringList& tokens, int valueCount, int lineNumber) {
    const auto refused = [lineNumber](const QString& why) {
        return Result<PointLine>::failure(QStringLiteral("Wiersz %1: %2").arg(lineNumber).arg(why));
    };
    PointLine line;
    for (int t = 0; t < tokens.size(); ++t) {
        QString token = tokens[t];
        const bool rejected = token.startsWith(QLatin1Char('!'));
        if (rejected && t < valueCount)
            return refused(QStringLiteral("\"!\" odrzuca tylko odczyty, a nie: %1").arg(token));
        if (rejected)
            token.remove(0, 1);
        // The decimal separator is always a comma here, whatever the user's setting. This works
        // because the line is split only at white space and semicolons.
        const Result<double> value = ParseNumberChecked(token, QLatin1Char(','));
        if (!value)
            return refused(value.error());
        if (t < valueCount)
            line.values.push_back(*value);
        else
            line.readings.push_back({*value, rejected});
    }
    // Also catches lines that are too short: with valueCount 2, two tokens fill the values and
    // leave no readings.
    if (line.readings.empty() || line.readings.size() > static_cast<std::size_t>(kMaxOdczytow))
        return refused(QStringLiteral("oczekiwano %1 liczb i od 1 do %2 odczytów, a jest liczb: %3")
                           .arg(valueCount)
                           .arg(kMaxOdczytow)
                           .arg(tokens.size()));
    return line;
}

} // namespace

Status ReadRecoveryPoints(TLomiraV& study, QTextStream& in, bool objetosci) {
    const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    const int valueCount = objetosci ? 4 : 2;
    std::vector<PointLine> points;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QStringList tokens = in.readLine().split(separators, Qt::SkipEmptyParts);
        // Counted before blank lines are skipped, so the numbers in messages match the lines of
        // the file.
        ++lineNumber;
        if (tokens.isEmpty())
            continue;
        Result<PointLine> line = parseLine(tokens, valueCount, lineNumber);
        if (!line)
            return Status::failure(line.error());
        // The study has one number of readings for all its points, so the first point sets it. A
        // rejected reading still counts and has to be written with "!", not left out.
        if (!points.empty() && line->readings.size() != points.front().readings.size())
            return Status::failure(QStringLiteral("Wiersz %1: oczekiwano odczytów: %2, a jest: %3")
                                       .arg(lineNumber)
                                       .arg(points.front().readings.size())
                                       .arg(line->readings.size()));
        points.push_back(std::move(line).value());
    }
    if (points.empty())
        return Status::failure(QStringLiteral("Plik nie zawiera żadnego punktu badania odzysku"));
    if (points.size() > static_cast<std::size_t>(kMaxPunktow))
        return Status::failure(
            QStringLiteral("Badanie odzysku może mieć najwyżej %1 punktów, a plik ma %2")
                .arg(kMaxPunktow)
                .arg(points.size()));
    study.Clear();
    study.typ_danych = cKartaOdzysku;
    study.jak_Odzysk = objetosci ? zObjetosciRrow : zeStezPW;
    study.Setile_powt(static_cast<int>(points.front().readings.size()));
    study.Setile(static_cast<int>(points.size()));
    for (int i = 1; i <= study.ile(); ++i) {
        const PointLine& line = points[static_cast<std::size_t>(i - 1)];
        T1Pomiar& p = study.Punkt(i);
        p.wart_x = line.values[0];
        // The added amount is not in the file in this mode. It is asked from the study only after
        // the mode, wart_x and the three volumes have been stored.
        if (objetosci) {
            p.wart_v1 = line.values[1];
            p.wart_v2 = line.values[2];
            p.wart_v3 = line.values[3];
            p.wart_y = study.dodatekOdzysku(i);
        } else {
            p.wart_y = line.values[1];
        }
        // Readings are stored from index 1 in the point but from 0 in the parsed line, hence the k
        // - 1.
        for (int k = 1; k <= study.ilepowt(); ++k) {
            const Reading& r = line.readings[static_cast<std::size_t>(k - 1)];
            p.odczyty.at(static_cast<std::size_t>(k)) = r.value;
            p.odrzuc_odczyt.at(static_cast<std::size_t>(k)) = r.rejected;
        }
    }
    return success();
}

} // namespace lomira::cli
