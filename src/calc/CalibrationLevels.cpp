/*
 * Parses calibration text line by line into levels and stops at the first error, with a message
 * that names the line where one line is at fault. Each line is stripped of its comment, split into
 * fields, checked for count and then converted, the first field as X and the others as readings.
 * No partial list is returned on failure.
 */
#include "calc/CalibrationLevels.h"

#include "base/NumberParse.h"

#include <QRegularExpression>
#include <QStringList>

namespace lomira {

namespace {

constexpr int kMaxPoziomow = 200;
constexpr int kMaxOdczytow = 20;

} // namespace

Result<std::vector<CalibrationLevel>> ParseCalibrationLevels(const QString& text) {
    using Levels = Result<std::vector<CalibrationLevel>>;
    // \s also matches a carriage return, so Windows line ends leave no stray character in the last
    // field.
    const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    std::vector<CalibrationLevel> levels;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int lineNo = 1; lineNo <= lines.size(); ++lineNo) {
        QString line = lines[lineNo - 1];
        // The comment is cut before splitting, so a line with nothing else counts as blank.
        // Skipped lines still advance lineNo, which keeps messages in step with the user's file.
        const int comment = line.indexOf(QLatin1Char('#'));
        if (comment >= 0) {
            line.truncate(comment);
        }
        const QStringList fields = line.split(separators, Qt::SkipEmptyParts);
        if (fields.isEmpty()) {
            continue;
        }
        const QString where = QStringLiteral("Wiersz %1: ").arg(lineNo);
        if (fields.size() < 2) {
            return Levels::failure(where + QStringLiteral("po X brak odczytu"));
        }
        if (fields.size() - 1 > kMaxOdczytow) {
            return Levels::failure(where +
                                   QStringLiteral("więcej niż %1 odczytów").arg(kMaxOdczytow));
        }
        CalibrationLevel level;
        for (int k = 0; k < fields.size(); ++k) {
            // A point works as well as the comma, because ParseNumberChecked hands both to the
            // same conversion.
            const Result<double> value = ParseNumberChecked(fields[k], QLatin1Char(','));
            if (!value) {
                return Levels::failure(where + value.error());
            }
            if (k == 0) {
                level.x = *value;
            } else {
                level.odczyty.push_back(*value);
            }
        }
        // The first accepted level sets the number of readings for the rest.
        if (!levels.empty() && level.odczyty.size() != levels.front().odczyty.size()) {
            return Levels::failure(where +
                                   QStringLiteral("liczba odczytów inna niż w pierwszym poziomie"));
        }
        levels.push_back(std::move(level));
        if (levels.size() > kMaxPoziomow) {
            return Levels::failure(QStringLiteral("Więcej niż %1 poziomów").arg(kMaxPoziomow));
        }
    }
    return levels;
}

} // namespace lomira
