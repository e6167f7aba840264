/*
 * Replays the script's tokens into a TRTFFile, which produces the RTF, and returns what it saves
 * for the page's orientation. The two token kinds skipped here are also skipped by the document
 * builder, so the preview and the file agree on them.
 */
#include "reports/script/ReportScriptRtf.h"

#include "reports/script/ReportScript.h"
#include "reports/script/TRTFFile.h"

namespace lomira {

QByteArray ReportScriptToRtf(const ReportScript& script) {
    TRTFFile rtf;
    for (const TQRToken& token : script.tokens()) {
        switch (token.Name) {
        case tnCell:
            rtf.FormatTextOut(token.ft);
            break;
        case tnTable:
            rtf.MakeTable(*token.table);
            break;
        case tnNewParagraph:
            rtf.NewParagraph();
            break;
        case tnNewPage:
        case tnTextAlign:
            break;
        }
    }
    return rtf.SavetoStream(script.page().printer.orientation());
}

} // namespace lomira
