#pragma once

#include "reports/script/ReportPage.h"
#include "reports/script/TTableInfo.h"

#include <memory>
#include <vector>

namespace lomira {

enum TTokenName { tnCell, tnTable, tnNewParagraph, tnNewPage, tnTextAlign };

// One entry of the report script. A text run carries its own font state; a
// table is shared with its producer, so it lives while the script refers to it.
struct TQRToken {
    TTokenName Name = tnCell;
    TFormattedText ft;                       // tnCell
    std::shared_ptr<const TTableInfo> table; // tnTable
    int res = 0;                             // tnTextAlign
};

// The report script that every report fills and shows: text runs, paragraph
// ends and tables in order. The program keeps one; each report clears it, sets
// fonts, writes its lines and tables, and shows it.
class ReportScript {
public:
    explicit ReportScript(ReportPage page = {});

    const ReportPage& page() const { return m_page; }
    void setPage(const ReportPage& page) { m_page = page; }

    const std::vector<TQRToken>& tokens() const { return m_tokens; }
    int TokenCount() const { return static_cast<int>(m_tokens.size()); }
    const ReportFont& font() const { return m_font; }
    void setFont(const ReportFont& font) { m_font = font; }

    void Clear();
    // A run of the text in a copy of the given font, or of the script's font.
    void InsertText(const QString& text, TAlignment align, const ReportFont* font = nullptr);
    void NewParagraph();
    void NewPage();
    void SetTextAlign(int ta);
    void MakeTable(std::shared_ptr<const TTableInfo> table);

    // The report-building routines.
    void SetReportFont(const QString& name, int size, TFontStyles style);
    void ReportText(const QString& text);
    void ReportLine(const QString& text);
    void ReportCentred(const QString& text);
    void ReportCentredLine(const QString& text);
    void ReportRightLine(const QString& text);
    void ReportTwoCells(const QString& text1, const QString& text2);
    void ReportThreeCells(const QString& text1, const QString& text2, const QString& text3);
    // One symbol-font character, written as the Greek letter or sign it shows.
    void ReportSymbol(QChar symbol);
    void ReportTable(const std::shared_ptr<TTableInfo>& table, int left);
    // The table centred on the printable line, never left of the margin.
    void AddCentred(const std::shared_ptr<TPierwTabela>& table);
    int PrintableWidth() const;

private:
    ReportPage m_page;
    ReportFont m_font;
    std::vector<TQRToken> m_tokens;
};

} // namespace lomira
