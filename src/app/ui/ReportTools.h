#pragma once

#include "base/IniFile.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/script/ReportScript.h"

#include <memory>

class QWidget;

namespace lomira {

class AppContext;
class Prompt;
class TfrmPodglad;
class TfrmPrintMem;

// The report script every report fills, the preview that shows it and the
// plain-text report window, made once for the main window and kept while it
// lives. Margins, page numbering and copies are edited here for all of them.
class ReportTools {
public:
    ReportTools(AppContext& context, QWidget* parent);
    ~ReportTools();
    ReportTools(const ReportTools&) = delete;
    ReportTools& operator=(const ReportTools&) = delete;

    // The script, laid out for the report printer as it is set up now.
    ReportScript& script();
    TfrmPodglad& preview() { return *m_preview; }
    // "Raport": made when a text report is first shown.
    TfrmPrintMem& textReport();
    // The user settings file as the preview reads it, so that what the
    // dialogs write here shows in the next report.
    IniFile& userSettings() { return m_userSettings; }
    THeaderFooterSettings& headerFooter() { return m_headerFooter; }

private:
    Prompt& m_prompt;
    QWidget* m_parent;
    IniFile m_previewSettings;
    IniFile m_userSettings;
    THeaderFooterSettings m_headerFooter;
    ReportScript m_script;
    std::unique_ptr<TfrmPodglad> m_preview;
    std::unique_ptr<TfrmPrintMem> m_textReport;
};

} // namespace lomira
