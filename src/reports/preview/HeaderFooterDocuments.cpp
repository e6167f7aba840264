/*
 * Loads and saves the header and footer texts of the reports as two RTF files whose paths derive
 * from the options file. Loading goes through one helper that tells a missing file (success with a
 * null document) from an unreadable one (a failure); the header path then swaps null for the
 * built-in text, while the footer path keeps it. Saving handles the header first and stops if that
 * fails, before the footer is touched.
 */
#include "reports/preview/HeaderFooterDocuments.h"

#include "base/FileErrorText.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/RtfDocumentWriter.h"
#include "reports/preview/RtfReader.h"

#include <QFile>
#include <QPageSize>
#include <QSaveFile>
#include <QTextCursor>

namespace lomira {

namespace {

Result<std::unique_ptr<QTextDocument>> readIfPresent(const QString& path) {
    if (!QFile::exists(path))
        return std::unique_ptr<QTextDocument>();
    auto document = std::make_unique<QTextDocument>();
    const Status read = RtfReader().readFile(path, *document);
    if (!read)
        return Result<std::unique_ptr<QTextDocument>>::failure(read.error());
    // The marking searches finished text, so it has to follow the read.
    MarkPageWords(*document);
    return document;
}

Status writeRtf(const QString& path, const QTextDocument& document) {
    QSaveFile file(path);
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // QSaveFile replaces the target at commit, so a failed open, write or commit leaves the
    // previous file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(WriteRtfDocument(document, page)) < 0 ||
        !file.commit())
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(path, FileErrorText(file, FileUse::Writing)));
    return success();
}

} // namespace

std::unique_ptr<QTextDocument> BuiltInHeader() {
    auto header = std::make_unique<QTextDocument>();
    QTextCursor cursor(header.get());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat size;
    size.setFontPointSize(11);
    cursor.setCharFormat(size);
    cursor.setBlockCharFormat(size);
    InsertField(cursor, QStringLiteral("PAGE"));
    return header;
}

Result<std::unique_ptr<QTextDocument>> LoadHeader(const QString& optionsFile) {
    auto header = readIfPresent(HeaderFilePath(optionsFile));
    // Tests for success first: a failed read is returned as it is and is not hidden behind the
    // built-in header.
    if (header && !*header)
        return BuiltInHeader();
    return header;
}

Result<std::unique_ptr<QTextDocument>> LoadFooter(const QString& optionsFile) {
    return readIfPresent(FooterFilePath(optionsFile));
}

Result<HeaderFooterDocuments> LoadHeaderFooter(const QString& optionsFile) {
    auto header = LoadHeader(optionsFile);
    if (!header)
        return Result<HeaderFooterDocuments>::failure(header.error());
    auto footer = LoadFooter(optionsFile);
    if (!footer)
        return Result<HeaderFooterDocuments>::failure(footer.error());
    return HeaderFooterDocuments{std::move(header).value(), std::move(footer).value()};
}

Status SaveHeaderFooter(const QString& optionsFile, const QTextDocument* header,
                        const QTextDocument* footer) {
    if (header != nullptr) {
        if (const Status saved = writeRtf(HeaderFilePath(optionsFile), *header); !saved)
            return saved;
    }
    if (footer == nullptr)
        return success();
    // Loading a missing file gives a null footer, so removing the file is how an empty footer is
    // stored. A header written above stays written even when the footer then fails.
    if (footer->isEmpty()) {
        QFile::remove(FooterFilePath(optionsFile));
        return success();
    }
    return writeRtf(FooterFilePath(optionsFile), *footer);
}

} // namespace lomira
