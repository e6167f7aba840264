/*
 * Turns report fonts and marked-up strings into Qt rich text. InsertMarkupText lets ParseMarkup
 * split the string into runs and gives each run its own copy of the caller's format, so a raised
 * or lowered run leaves the next one untouched. ReportCharFormat builds such a format from a
 * ReportFont.
 */
#include "reports/script/MarkupTextInsert.h"

#include <QColor>
#include <QTextCursor>

namespace lomira {

QTextCharFormat ReportCharFormat(const ReportFont& font) {
    QTextCharFormat format;
    format.setFontFamilies({font.name});
    format.setFontPointSize(font.size);
    format.setFontWeight((font.style & fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic((font.style & fsItalic) != 0);
    format.setFontUnderline((font.style & fsUnderline) != 0);
    format.setFontStrikeOut((font.style & fsStrikeOut) != 0);
    // The colour keeps red in its lowest byte, then green, then blue, so 0x0000FF becomes
    // QColor(255, 0, 0).
    const auto channel = [&font](int shift) { return (font.color >> shift) & 0xFF; };
    format.setForeground(QColor(channel(0), channel(8), channel(16)));
    return format;
}

void InsertMarkupText(QTextCursor& cursor, const QString& text, MarkupDialect dialect,
                      const QTextCharFormat& format) {
    for (const MarkupRun& run : ParseMarkup(text, dialect)) {
        QTextCharFormat runFormat = format;
        QString shown = run.text;
        switch (run.kind) {
        case MarkupRunKind::Plain:
            break;
        case MarkupRunKind::Superscript:
            runFormat.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            break;
        case MarkupRunKind::Subscript:
            runFormat.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            break;
        case MarkupRunKind::Symbol:
            shown = SymbolFontToUnicode(run.text);
            break;
        }
        cursor.insertText(shown, runFormat);
    }
}

} // namespace lomira
