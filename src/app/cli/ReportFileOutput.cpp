/*
 * Turns the output options into one destination and writes a finished report script there as RTF,
 * HTML or PDF. RTF is made straight from the script, while HTML and PDF share a text document
 * built from it. RTF and HTML end in the same byte writer; PDF goes through the paginator with
 * margins, header and footer from the user settings. Failures travel up as a Status and become an
 * error line and an exit code at the last step.
 */
#include "app/cli/ReportFileOutput.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommand.h"
#include "base/FileErrorText.h"
#include "base/IniFile.h"
#include "charts/TMarginesyQX.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/ReportExport.h"
#include "reports/preview/ReportPaginator.h"
#include "reports/script/ReportDocumentBuilder.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ReportScriptRtf.h"

#include <QSaveFile>
#include <QTextDocument>

namespace lomira::cli {

namespace {

// Used both for the page the script is laid out on and for the PDF sheet, so the two keep the same
// size and orientation.
const QPageLayout kSheet{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
// write leaves an existing report as it was. The conditions run left to right and stop at the
// first failure.
Status WriteBytes(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(path, FileErrorText(file, FileUse::Writing)));
    return success();
}

Status SavePdf(QTextDocument& body, const QString& path, const QString& userSettingsFile) {
    IniFile settings(userSettingsFile);
    TMarginesyQX margins(settings, TMarginesyQX::kReports);
    // The margins must be read before the page layout below takes them.
    margins.Read();
    auto documents = LoadHeaderFooter(userSettingsFile);
    if (!documents)
        return Status::failure(documents.error());
    const THeaderFooterSettings placement = ReadHeaderFooterSettings(settings);
    PageDecoration decoration;
    // The decoration holds plain pointers into documents, which therefore has to live until
    // SaveReportPdf returns.
    decoration.header = documents->header.get();
    decoration.headerPlacement = placement.headerPlacement;
    decoration.footer = documents->footer.get();
    decoration.footerPlacement = placement.footerPlacement;
    decoration.fields.now = QDateTime::currentDateTime();
    decoration.fields.firstPageNumber = placement.firstPageNumber;
    return SaveReportPdf(
        path, body, ReportPageLayout(kSheet.pageSize(), kSheet.orientation(), margins), decoration);
}

} // namespace

ReportPage UnattendedReportPage(IniFile& userSettings) {
    return ReadReportPage(kSheet, userSettings);
}

Status SaveReportScript(const ReportScript& script, ReportFileKind kind, const QString& path,
                        const QString& userSettingsFile) {
    if (kind == ReportFileKind::Rtf)
        return WriteBytes(path, ReportScriptToRtf(script));
    QTextDocument body;
    BuildReportDocument(script, body);
    // Set before the export, since the HTML text carries the title in its head.
    body.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Raport"));
    if (kind == ReportFileKind::Html)
        return WriteBytes(path, body.toHtml().toUtf8());
    return SavePdf(body, path, userSettingsFile);
}

Result<ReportOutput> ReportOutputOf(const CliArguments& parsed) {
    const std::pair<const char*, ReportFileKind> files[] = {{"--rtf", ReportFileKind::Rtf},
                                                            {"--html", ReportFileKind::Html},
                                                            {"--pdf", ReportFileKind::Pdf}};
    // Gathers every output named instead of stopping at the first, so that a conflict shows.
    // --json with --pdf a.pdf gives two entries and is refused, as is a call with none; the JSON
    // entry is left with no kind.
    std::vector<ReportOutput> chosen;
    if (parsed.has(QStringLiteral("--json")))
        chosen.push_back({});
    for (const auto& [option, kind] : files) {
        if (const auto path = parsed.value(QString::fromLatin1(option)))
            chosen.push_back({kind, *path});
    }
    if (chosen.size() != 1)
        return Result<ReportOutput>::failure(
            QStringLiteral("Podaj jedno z: --rtf PLIK, --html PLIK, --pdf PLIK albo --json"));
    return chosen.front();
}

// Needs an output with a kind, because it is dereferenced unchecked; callers handle JSON before
// coming here.
int SaveReportOutput(const ReportScript& script, const ReportOutput& output,
                     const QString& userSettingsFile, CliContext& context) {
    if (const Status saved = SaveReportScript(script, *output.kind, output.path, userSettingsFile);
        !saved) {
        context.err << saved.error() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace lomira::cli
