/*
 * Prepares the report script, the preview and the text report window for the reports that share
 * them. The fields are initialised in the order the class declares them, and the preview comes
 * after the settings and the header and footer because it is built from them.
 */
#include "app/ui/ReportTools.h"

#include "app/core/AppContext.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmPrintMem.h"

namespace lomira {

ReportTools::ReportTools(AppContext& context, QWidget* parent)
    : m_prompt(context.prompt())
    , m_parent(parent)
    , m_previewSettings(context.folders().SettingsFilePath(QStringLiteral("preview.ini")))
    , m_userSettings(context.userSettingsFile())
    , m_headerFooter(ReadHeaderFooterSettings(m_userSettings))
    , m_preview(std::make_unique<TfrmPodglad>(PreviewContext{m_previewSettings, m_userSettings,
                                                             context.userSettingsFile(),
                                                             m_headerFooter, context.prompt()},
                                              parent)) {}

// Defined here because the unique pointers need the complete window types to delete them.
ReportTools::~ReportTools() = default;

ReportScript& ReportTools::script() {
    // The page is set at each call, so a script reference kept from earlier misses a later change
    // of printer setup.
    m_script.setPage(m_preview->reportPage());
    return m_script;
}

TfrmPrintMem& ReportTools::textReport() {
    if (!m_textReport)
        m_textReport = std::make_unique<TfrmPrintMem>(m_prompt, m_parent);
    return *m_textReport;
}

} // namespace lomira
