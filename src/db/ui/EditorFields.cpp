/*
 * Helpers shared by the editor pages for creating fields, turning numbers and dates into text and
 * back, and arranging the page. Writing and reading a field use the same decimal separator or date
 * format, so a shown value can be read again.
 */
#include "db/ui/EditorFields.h"

#include "base/NumberFormat.h"
#include "base/NumberParse.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

QLineEdit* NamedLineEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QString NumberFieldText(const std::optional<double>& value, QChar decimalSeparator) {
    return value ? FormatShortest(*value, decimalSeparator) : QString();
}

bool ReadNumberFields(std::initializer_list<NumberField> fields, QChar decimalSeparator,
                      Prompt& prompt) {
    // Values are written one by one, so when the third field fails the first two are already
    // changed. Pass pointers into a working copy, not into the stored record.
    for (const NumberField& field : fields) {
        const QString text = field.edit->text();
        if (text.trimmed().isEmpty()) {
            field.value->reset();
            continue;
        }
        const Result<double> number = ParseNumberChecked(text, decimalSeparator);
        if (!number) {
            prompt.warning(QStringLiteral("Błędna wartość"), number.error());
            field.edit->setFocus();
            return false;
        }
        *field.value = *number;
    }
    return true;
}

QString DateFieldText(const QDate& date) {
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

// Three results: an invalid QDate for blank text, nullopt for text that does not fit the format,
// otherwise the date.
std::optional<QDate> ReadDateField(const QString& text) {
    if (text.trimmed().isEmpty())
        return QDate();
    const QDate date = QDate::fromString(text.trimmed(), kDateFormat);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void LayOutListAndFields(QWidget& page, QWidget* list, QLayout* fields, int fieldsStretch,
                         QLayout* buttons) {
    auto* top = new QHBoxLayout;
    // The list has stretch 1, so a fieldsStretch of 2 gives the fields twice its share of the
    // width.
    top->addWidget(list, 1);
    top->addLayout(fields, fieldsStretch);
    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

} // namespace lomira
