#pragma once

#include "base/Result.h"
#include "reports/preview/HeaderFooterSettings.h"

#include <QTextDocument>
#include <memory>

namespace lomira {

// The header and footer texts of the reports, as the header and footer dialog
// keeps them beside a settings file.
struct HeaderFooterDocuments {
    std::unique_ptr<QTextDocument> header; // never null after loading
    std::unique_ptr<QTextDocument> footer; // null when there is no footer file
};

// The header used when there is no header file: one centred 11-point
// paragraph holding the page-number field.
std::unique_ptr<QTextDocument> BuiltInHeader();

// Read ".header.rtf" or ".footer.rtf" beside the options file; the words PAGE
// and NUMPAGES in them become fields. Without a header file the header is the
// built-in one; without a footer file the footer is null. A file that cannot
// be read fails with its reason.
Result<std::unique_ptr<QTextDocument>> LoadHeader(const QString& optionsFile);
Result<std::unique_ptr<QTextDocument>> LoadFooter(const QString& optionsFile);
// Both; fails when either file cannot be read.
Result<HeaderFooterDocuments> LoadHeaderFooter(const QString& optionsFile);

// Writes the documents given beside the options file; a null one leaves its
// file as it is, an empty footer removes the footer file.
Status SaveHeaderFooter(const QString& optionsFile, const QTextDocument* header,
                        const QTextDocument* footer);

} // namespace lomira
