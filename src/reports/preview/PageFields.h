#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTextFormat>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace lomira {

// A field in a document is a run of text whose character format carries the
// field's name under this property; its text is what the field shows until
// the field is filled. The RTF reader and writer keep such runs as RTF fields.
inline constexpr int kFieldNameProperty = QTextFormat::UserProperty + 0x4C4D;

// The fields offered for headers and footers, with their descriptions.
std::vector<std::pair<QString, QString>> HeaderFooterFields();

// Inserts a field at the cursor, showing its name.
void InsertField(QTextCursor& cursor, const QString& name);

// Every whole word "PAGE" and "NUMPAGES" of the document becomes the page-number
// or page-count field.
void MarkPageWords(QTextDocument& document);

// The names of the fields in the document, in order.
QStringList FieldNames(const QTextDocument& document);

// Replaces the text of every field for which value gives a text; the runs stay
// fields (an empty text removes its run).
void FillFields(QTextDocument& document,
                const std::function<std::optional<QString>(const QString&)>& value);

// Where the values of the fields come from when a report is shown.
struct FieldContext {
    QDateTime now;
    QLocale locale;
    int firstPageNumber = 1;
    // Supplies "PLIK", "ZAKŁAD" and "ZAKLAD"; unset gives an empty text.
    std::function<QString(const QString&)> onGetField;
};

// The value of a field on a page (counted from 1): "PAGE" the page number moved by
// the first page number, "NUMPAGES" the page count, "DATA" the short date,
// "CZAS" the time "hh:mm", the merge fields from onGetField (" " when it gives
// nothing). nullopt for a field that is not known.
std::optional<QString> FieldValue(const QString& name, const FieldContext& context, int page,
                                  int pageCount);

} // namespace lomira
