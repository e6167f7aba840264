#include "app/ui/ReportTools.h"

#include "app/core/AppContext.h"
#include "reports/ui/TfrmPodglad.h"

namespace lomira {

ReportTools::ReportTools(AppContext& context, QWidget* parent)
    : m_previewSettings(context.folders().SettingsFilePath(QStringLiteral("preview.ini")))
    , m_userSettings(context.userSettingsFile())
    , m_headerFooter(ReadHeaderFooterSettings(m_userSettings))
    , m_preview(std::make_unique<TfrmPodglad>(PreviewContext{m_previewSettings, m_userSettings,
                                                             context.userSettingsFile(),
                                                             m_headerFooter, context.prompt()},
                                              parent)) {}

ReportTools::~ReportTools() = default;

ReportScript& ReportTools::script() {
    m_script.setPage(m_preview->reportPage());
    return m_script;
}

} // namespace lomira
