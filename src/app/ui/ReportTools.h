#pragma once

#include "base/IniFile.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/script/ReportScript.h"

#include <memory>

class QWidget;

namespace lomira {

class AppContext;
class TfrmPodglad;

// The report script every report fills and the preview that shows it, made
// once for the main window and kept while it lives.
class ReportTools {
public:
    ReportTools(AppContext& context, QWidget* parent);
    ~ReportTools();
    ReportTools(const ReportTools&) = delete;
    ReportTools& operator=(const ReportTools&) = delete;

    // The script, laid out for the report printer as it is set up now.
    ReportScript& script();
    TfrmPodglad& preview() { return *m_preview; }

private:
    IniFile m_previewSettings;
    IniFile m_userSettings;
    THeaderFooterSettings m_headerFooter;
    ReportScript m_script;
    std::unique_ptr<TfrmPodglad> m_preview;
};

} // namespace lomira
