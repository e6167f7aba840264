/*
 * Checks the text typed into a grid cell against the cell's data type and words the error message.
 * CheckCellText trims the text, parses it by type and returns nothing when it is acceptable;
 * otherwise one of two message builders answers, depending on the settings' style. DefaultCellText
 * supplies a starting text for cells that may not stay blank.
 */
#include "reports/grids/CellValidation.h"

#include "base/NumberParse.h"

#include <QDate>

namespace lomira {

namespace {

std::optional<double> readNumber(const QString& text, QChar decimalSeparator) {
    const Result<double> value = ParseNumberChecked(text, decimalSeparator);
    if (!value)
        return std::nullopt;
    return value.value();
}

// Text with other characters, and numbers too large for a long long, both give nothing.
std::optional<long long> readInteger(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// "± 2,5", "+-2,5", "<0,1", "= 3" are numbers with a prefix.
QString withoutPrefix(const QString& text) {
    // The plus-minus signs are removed wherever they stand, before the leading characters are
    // skipped, so "= ±2" becomes "= 2" and then "2".
    QString s = text;
    s.remove(QStringLiteral("+-"));
    s.remove(QChar(0x00B1));
    int start = 0;
    while (start < s.size() && (s[start] == QLatin1Char(' ') || s[start] == QLatin1Char('<') ||
                                s[start] == QLatin1Char('=') || s[start] == QLatin1Char('>')))
        ++start;
    return s.mid(start);
}

// The table style quotes the rejected text. For dates it also shows the expected format, with each
// slash replaced by the separator in use. Types without wording of their own share the last
// message.
QString tableMessage(TDataType type, const QString& text, const CellCheckSettings& settings) {
    switch (type) {
    case dtDate: {
        QString format = settings.dateFormat;
        format.replace(QLatin1Char('/'), settings.dateSeparator);
        return QStringLiteral("To nie jest data: ") + text +
               QStringLiteral("!\r\rPoprawny format: ") + format;
    }
    case dtFloatPositive:
        return QStringLiteral("To nie jest liczba dodatnia: ") + text + QStringLiteral("!");
    case dtInteger:
        return QStringLiteral("To nie jest liczba całkowita: ") + text + QStringLiteral("!");
    case dtIntegerPositive:
        return QStringLiteral("To nie jest całkowita liczba dodatnia: ") + text +
               QStringLiteral("!");
    case dtString:
        return QStringLiteral("Pole nie może być puste!");
    case dtFloat:
    case dtFloatwithPrefix:
        break;
    }
    return QStringLiteral("To nie jest liczba: ") + text + QStringLiteral("!");
}

// A negative value is reported first, whatever the type, since the text was then a readable
// number.
QString dataEntryMessage(TDataType type, const QString& text, bool negative) {
    if (negative)
        return QStringLiteral("Wymagana liczba dodatnia");
    switch (type) {
    case dtDate:
        return QStringLiteral("To nie jest data : ") + text;
    case dtInteger:
    case dtIntegerPositive:
        return QStringLiteral("To nie jest liczba całkowita : ") + text;
    case dtString:
        return QStringLiteral("Pole nie może być puste");
    case dtFloat:
    case dtFloatPositive:
    case dtFloatwithPrefix:
        break;
    }
    return QStringLiteral("To nie jest liczba : ") + text;
}

} // namespace

QString CellErrorCaption() {
    return QStringLiteral("Błąd");
}

std::optional<QString> CheckCellText(const QString& text, TDataType type,
                                     const CellCheckSettings& settings) {
    const QString trimmed = text.trimmed();
    // Blank text passes for every type when the settings allow it; otherwise it goes on to the
    // type's own check.
    if (trimmed.isEmpty() && settings.blankAccepted)
        return std::nullopt;
    bool good = true;
    bool negative = false;
    switch (type) {
    case dtDate:
        good = QDate::fromString(trimmed, settings.dateFormat).isValid();
        break;
    case dtString:
        good = !trimmed.isEmpty();
        break;
    case dtInteger:
    case dtIntegerPositive: {
        const std::optional<long long> value = readInteger(trimmed);
        good = value.has_value();
        // Only values below zero are refused, so 0 passes in a positive cell. The value is read
        // only after parsing succeeded.
        negative = good && type == dtIntegerPositive && *value < 0;
        break;
    }
    case dtFloatwithPrefix:
        good = readNumber(withoutPrefix(trimmed), settings.decimalSeparator).has_value();
        break;
    case dtFloat:
    case dtFloatPositive: {
        const std::optional<double> value = readNumber(trimmed, settings.decimalSeparator);
        good = value.has_value();
        negative = good && type == dtFloatPositive && *value < 0;
        break;
    }
    }
    if (good && !negative)
        return std::nullopt;
    if (settings.style == CellMessageStyle::DataEntry)
        return dataEntryMessage(type, text, negative);
    return tableMessage(type, text, settings);
}

// Where blanks are refused, the default is a text of the cell's own type: today's date, a "#" so
// that the string is not empty, or 0, which the positive types accept too.
QString DefaultCellText(TDataType type, const CellCheckSettings& settings) {
    if (settings.blankAccepted)
        return QString();
    switch (type) {
    case dtDate:
        return QDate::currentDate().toString(settings.dateFormat);
    case dtString:
        return QStringLiteral("#");
    default:
        return QStringLiteral("0");
    }
}

} // namespace lomira
