/*
 * Handles fields in header and footer texts: runs of characters that carry a field name in their
 * format. Fields come into a document by insertion at a cursor or by marking words already in the
 * text. Filling first collects the runs, then asks a callback for each value and replaces the text
 * while keeping the format, so a filled run can be found and filled again. FieldValue computes the
 * values for one page.
 */
#include "reports/preview/PageFields.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace lomira {

namespace {

struct FieldRun {
    int position;
    int length;
    QString name;
};

// Walks the blocks and their fragments in document order, so positions in the result ascend. A run
// never crosses a paragraph: the separator between blocks takes one position, so a field ending at
// 4 does not touch one starting at 5.
std::vector<FieldRun> fieldRuns(const QTextDocument& document) {
    std::vector<FieldRun> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString name = fragment.charFormat().stringProperty(kFieldNameProperty);
            if (name.isEmpty())
                continue;
            // Neighbouring fragments of one field (split by a format change) are one run.
            if (!runs.empty() && runs.back().name == name &&
                runs.back().position + runs.back().length == fragment.position())
                runs.back().length += fragment.length();
            else
                runs.push_back({fragment.position(), fragment.length(), name});
        }
    }
    return runs;
}

} // namespace

std::vector<std::pair<QString, QString>> HeaderFooterFields() {
    return {{QStringLiteral("PAGE"), QStringLiteral("Numer strony")},
            {QStringLiteral("NUMPAGES"), QStringLiteral("Liczba stron")},
            {QStringLiteral("DATA"), QStringLiteral("Bieżąca data")},
            {QStringLiteral("CZAS"), QStringLiteral("Aktualny czas hh:mm")}};
}

void InsertField(QTextCursor& cursor, const QString& name) {
    QTextCharFormat format = cursor.charFormat();
    format.setProperty(kFieldNameProperty, name);
    cursor.insertText(name, format);
    // Without this, text typed after the field would inherit the property and become part of it.
    format.clearProperty(kFieldNameProperty);
    cursor.setCharFormat(format);
}

void MarkPageWords(QTextDocument& document) {
    // The word boundaries keep "PAGES" out and stop "PAGE" from matching inside "NUMPAGES".
    const QRegularExpression words(QStringLiteral("\\b(PAGE|NUMPAGES)\\b"));
    QTextCursor found = document.find(words, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        QTextCharFormat format;
        format.setProperty(kFieldNameProperty, found.selectedText());
        // Merging adds only the field name, so the word keeps its font and size. The length does
        // not change, and the next search goes on after this word.
        found.mergeCharFormat(format);
        found = document.find(words, found, QTextDocument::FindCaseSensitively);
    }
}

QStringList FieldNames(const QTextDocument& document) {
    QStringList names;
    for (const FieldRun& run : fieldRuns(document))
        names.append(run.name);
    return names;
}

void FillFields(QTextDocument& document,
                const std::function<std::optional<QString>(const QString&)>& value) {
    std::vector<FieldRun> runs = fieldRuns(document);
    // From the end, so that the positions of the runs still to fill stay right.
    std::reverse(runs.begin(), runs.end());
    for (const FieldRun& run : runs) {
        const std::optional<QString> text = value(run.name);
        // No value leaves the run showing its present text, which differs from an empty text.
        if (!text)
            continue;
        QTextCursor cursor(&document);
        // The format of the run's first character, which the new text keeps.
        cursor.setPosition(run.position + 1);
        // charFormat() describes the character before the cursor, which is why the cursor stands
        // one past the start of the run.
        const QTextCharFormat format = cursor.charFormat();
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.insertText(*text, format);
    }
}

std::optional<QString> FieldValue(const QString& name, const FieldContext& context, int page,
                                  int pageCount) {
    if (name == u"PAGE")
        return QString::number(page + context.firstPageNumber - 1);
    // The total is not moved by the first page number: page 3 of 4 with first number 5 shows 7 for
    // PAGE and still 4 for NUMPAGES.
    if (name == u"NUMPAGES")
        return QString::number(pageCount);
    if (name == u"DATA")
        return context.locale.toString(context.now.date(), QLocale::ShortFormat);
    if (name == u"CZAS")
        return context.now.time().toString(QStringLiteral("hh:mm"));
    if (name == u"PLIK" || name == u"ZAKŁAD" || name == u"ZAKLAD") {
        if (!context.onGetField)
            return QString();
        const QString text = context.onGetField(name);
        // The space keeps the run alive; an empty text would delete it in FillFields and the field
        // would be gone.
        return text.isEmpty() ? QStringLiteral(" ") : text;
    }
    return std::nullopt;
}

} // namespace lomira
