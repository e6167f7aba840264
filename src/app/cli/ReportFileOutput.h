#pragma once

#include "base/Result.h"
#include "reports/script/ReportPage.h"

#include <QString>
#include <optional>

namespace lomira {
class IniFile;
class ReportScript;
} // namespace lomira

namespace lomira::cli {

// The forms a report is saved in without a window.
enum class ReportFileKind { Rtf, Html, Pdf };

class CliArguments;
struct CliContext;

// Where a document goes: a file of a kind, or its numbers to standard output.
struct ReportOutput {
    std::optional<ReportFileKind> kind;
    QString path;
};

// The one of --rtf PLIK, --html PLIK, --pdf PLIK and --json the arguments name.
Result<ReportOutput> ReportOutputOf(const CliArguments& parsed);

// Saves the script to the file of a file output and gives the command's exit code; a
// failure is written to the error stream.
int SaveReportOutput(const ReportScript& script, const ReportOutput& output,
                     const QString& userSettingsFile, CliContext& context);

// The page of a report printed without a printer: an A4 sheet upright with no
// unprintable edges and the report margins of the user settings.
ReportPage UnattendedReportPage(IniFile& userSettings);

// Writes the script to the file: RTF as the report script writes it, HTML as
// the preview's body, PDF as the preview's pages with the page margins, the
// header and the footer of the user settings file.
Status SaveReportScript(const ReportScript& script, ReportFileKind kind, const QString& path,
                        const QString& userSettingsFile);

} // namespace lomira::cli
