#pragma once

#include "base/Prompt.h"
#include "db/DatabaseError.h"

#include <QDate>
#include <QListWidget>
#include <QSignalBlocker>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

class QLayout;
class QLineEdit;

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

// A one-line field of an editor, found by its object name.
QLineEdit* NamedLineEdit(const char* name, int maxLength, QWidget* parent);

// Numbers and dates of the editor fields: empty text stands for NULL.
QString NumberFieldText(const std::optional<double>& value, QChar decimalSeparator);

// A number field and the record value it is read into.
struct NumberField {
    QLineEdit* edit;
    std::optional<double>* value;
};
// Reads the fields into their values; at the first one that is not a number
// the user is told, the field takes the focus and false comes back.
bool ReadNumberFields(std::initializer_list<NumberField> fields, QChar decimalSeparator,
                      Prompt& prompt);
QString DateFieldText(const QDate& date);
// An invalid date for empty text; nothing when the text is not a date.
std::optional<QDate> ReadDateField(const QString& text);

// Refills a list with one line per record, without announcing the change, and
// selects the record with `selectId` (the first one when it is not there).
// Returns the selected row, -1 for an empty list.
template <typename Record, typename LineOf>
int FillRecordList(QListWidget& list, const std::vector<Record>& records, LineOf lineOf,
                   int selectId) {
    const QSignalBlocker blocker(&list);
    list.clear();
    int current = records.empty() ? -1 : 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        list.addItem(lineOf(records[i]));
        if (records[i].id == selectId)
            current = static_cast<int>(i);
    }
    list.setCurrentRow(current);
    return current;
}

// The editors' page shape: the list on the left, the fields on the right,
// the buttons below both.
void LayOutListAndFields(QWidget& page, QWidget* list, QLayout* fields, int fieldsStretch,
                         QLayout* buttons);

} // namespace lomira
