#pragma once

#include "reports/script/TTableInfo.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <array>
#include <optional>

namespace lomira {

// The colour-table index of a colour; colours outside the table give 0 (black).
int RtfColorIndex(TColor color);

// The program's own RTF writer: statements are collected, packed into lines of
// at most 254 characters, and written after the font and colour tables that
// they used. Text of the user is escaped, so no text can break the document.
class TRTFFile {
public:
    TRTFFile();

    // A text with its font, alignment and markup.
    void FormatTextOut(const TFormattedText& ft);
    // Every row of a table with its frames and cells.
    void MakeTable(const TTableInfo& table);
    void NewParagraph();

    // The whole document, lines joined by CR LF.
    QByteArray SavetoStream(QPageLayout::Orientation orientation) const;

private:
    int fontIndex(const QString& name);
    void add(QByteArrayView statement);

    struct FontStatements {
        ReportFont font;
        std::array<QByteArray, 4> statements; // font, size, style, colour
    };

    QStringList m_fontNames;
    QList<QByteArray> m_lines;
    std::optional<FontStatements> m_lastFont;
};

} // namespace lomira
