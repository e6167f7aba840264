/*
 * Collects a report as a flat list of tokens, which the document builder and the RTF writer later
 * replay in order. The report-building routines come down to InsertText, NewParagraph and
 * MakeTable. Clear drops the tokens but leaves the page and the current font, so a new report
 * starts with the font last set.
 */
#include "reports/script/ReportScript.h"

#include "reports/text/Markup.h"

namespace lomira {

ReportScript::ReportScript(ReportPage page)
    : m_page(std::move(page)) {}

void ReportScript::Clear() {
    m_tokens.clear();
}

void ReportScript::InsertText(const QString& text, TAlignment align, const ReportFont* font) {
    TQRToken token;
    token.Name = tnCell;
    token.ft.text = text;
    token.ft.align = align;
    // The run owns its copy, so neither the caller's font nor a later SetReportFont can alter runs
    // already queued.
    token.ft.font = std::make_shared<const ReportFont>(font ? *font : m_font);
    m_tokens.push_back(std::move(token));
}

void ReportScript::NewParagraph() {
    // The braces fill Name, ft, table and res by position, so the field order of TQRToken must not
    // change without these calls.
    m_tokens.push_back({tnNewParagraph, {}, {}, 0});
}

void ReportScript::NewPage() {
    m_tokens.push_back({tnNewPage, {}, {}, 0});
}

void ReportScript::SetTextAlign(int ta) {
    m_tokens.push_back({tnTextAlign, {}, {}, ta});
}

void ReportScript::MakeTable(std::shared_ptr<const TTableInfo> table) {
    if (table)
        m_tokens.push_back({tnTable, {}, std::move(table), 0});
}

void ReportScript::SetReportFont(const QString& name, int size, TFontStyles style) {
    m_font.name = name;
    m_font.size = size;
    // The colour is left as it was; only setFont changes it.
    m_font.style = style;
}

void ReportScript::ReportText(const QString& text) {
    InsertText(text, taLeftJustify);
}

void ReportScript::ReportLine(const QString& text) {
    // With the added blank even an empty text makes a run that holds a character in the current
    // font.
    ReportText(text + u' ');
    NewParagraph();
}

void ReportScript::ReportCentred(const QString& text) {
    InsertText(text, taCenter);
    NewParagraph();
}

void ReportScript::ReportCentredLine(const QString& text) {
    ReportCentred(text.trimmed());
}

void ReportScript::ReportRightLine(const QString& text) {
    InsertText(text, taRightJustify);
    NewParagraph();
}

void ReportScript::ReportTwoCells(const QString& text1, const QString& text2) {
    // The runs follow each other in one paragraph with nothing between them.
    ReportText(text1);
    ReportText(text2);
    NewParagraph();
}

void ReportScript::ReportThreeCells(const QString& text1, const QString& text2,
                                    const QString& text3) {
    ReportText(text1);
    ReportText(text2);
    ReportText(text3);
    NewParagraph();
}

void ReportScript::ReportSymbol(QChar symbol) {
    ReportText(SymbolFontToUnicode(QString(symbol)));
}

void ReportScript::ReportTable(const std::shared_ptr<TTableInfo>& table, int left) {
    if (!table)
        return;
    // The indent is stored in the shared table, not in the token, so a table added twice shows the
    // later indent in both places.
    table->left = left;
    MakeTable(table);
}

void ReportScript::AddCentred(const std::shared_ptr<TPierwTabela>& table) {
    if (!table)
        return;
    // On a line of 745 units a table of 500 is indented by 245 / 2 = 122. A table wider than the
    // line would give a negative indent, which becomes 0.
    ReportTable(table, std::max(0, (PrintableWidth() - table->Szerokosc_tabeli()) / 2));
}

int ReportScript::PrintableWidth() const {
    // The qualification is needed: inside the class the plain name finds this member, not the free
    // function.
    return lomira::PrintableWidth(m_page);
}

} // namespace lomira
