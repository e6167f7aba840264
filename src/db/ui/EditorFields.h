#pragma once

#include "app/base/Prompt.h"
#include "db/DatabaseError.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lomira {

// The caption of a database failure while editing; the editor stays open.
inline const QString kEditFailureCaption = QStringLiteral("Błąd zapisu w bazie danych");

// Runs one database operation of an editor; a failure is shown and gives false.
template <typename Operation> bool RunGuarded(Prompt& prompt, Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const DatabaseError& error) {
        prompt.warning(kEditFailureCaption, error.message());
        return false;
    }
}

// Numbers and dates of the editor fields: empty text stands for NULL.
QString NumberFieldText(const std::optional<double>& value, QChar decimalSeparator);
// Nothing when the text is not a number (the caller tells the user).
std::optional<std::optional<double>> ReadNumberField(const QString& text, QChar decimalSeparator);
QString DateFieldText(const QDate& date);
// An invalid date for empty text; nothing when the text is not a date.
std::optional<QDate> ReadDateField(const QString& text);

} // namespace lomira
