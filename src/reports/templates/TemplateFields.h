#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace lomira {

// The table of a document template: the texts that mark its columns (the
// first marker's cell marks the first data row too) and one value per marker
// for each row. Rows beyond `templateRows` are inserted after the first data
// row, and the cells of those rows in the table's last two columns merged.
struct TemplateTable {
    QStringList markers;
    std::vector<QStringList> rows;
    int templateRows = 20;
};

// The pieces a template is filled with.
struct TemplateContent {
    // The value of a field named in braces ("{metodyka}" names "metodyka").
    std::function<QString(const QString& name)> fieldValue;
    TemplateTable table;
    // The field that stands for the picture; its paragraph is emptied and the
    // picture placed at its start.
    QString pictureField;
    std::function<void(QTextCursor& at)> placePicture;
};

// Fills a template: every word that begins with "{" and runs to a blank or to
// the end of its paragraph is a field and replaced by its value, a word
// holding "{#" fills the table, the picture field gets the picture. The
// search goes on after each inserted value, so values are never read as
// fields themselves, whatever they contain.
void FillTemplate(QTextDocument& document, const TemplateContent& content);

} // namespace lomira
