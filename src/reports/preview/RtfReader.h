#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QSizeF>
#include <optional>

class QTextDocument;

namespace lomira {

// The page a document asks for, when it says so.
struct RtfPageInfo {
    std::optional<QSizeF> paperMM;
    bool landscape = false;
};

// Reads RTF into documents: the body, and the first header and footer when
// documents for them are given. Reads what the program writes and what word
// processors save for headers, footers and templates: fonts, sizes, styles,
// colours, super- and subscript, alignment and indents, tables with frames and
// widths, code-page and Unicode characters, PNG and JPEG pictures, and the
// fields PAGE, NUMPAGES, DATE, TIME and MERGEFIELD. Whatever else a file holds
// is skipped. Fails only on data that is not RTF.
class RtfReader {
public:
    Status read(const QByteArray& rtf, QTextDocument& body, QTextDocument* header = nullptr,
                QTextDocument* footer = nullptr);
    Status readFile(const QString& path, QTextDocument& body, QTextDocument* header = nullptr,
                    QTextDocument* footer = nullptr);

    const RtfPageInfo& page() const { return m_page; }

private:
    RtfPageInfo m_page;
};

} // namespace lomira
