#pragma once

#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/preview/PreviewZoom.h"
#include "reports/preview/ReportPaginator.h"
#include "reports/script/ReportPage.h"
#include "reports/script/ShowReport.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QSpinBox;
class QStackedWidget;
class QTemporaryDir;
class QTextEdit;
class QToolBar;

namespace lomira {

class IniFile;
class Prompt;

// What the preview needs from the program: its settings files and the header
// and footer settings held for the run.
struct PreviewContext {
    IniFile& previewSettings; // "preview.ini"
    IniFile& userSettings;    // margins "Marginesy", header and footer placements
    QString optionsFile;      // beside it lie ".header.rtf" and ".footer.rtf"
    THeaderFooterSettings& headerFooter;
    Prompt& prompt;
};

// The report preview: the pages as they print, with headers, footers and page
// numbers, zoom and page navigation, printing through the system's print
// dialog, saving as RTF, HTML or PDF, e-mail, opening in the desktop's word
// processor, and editing of the text before it is printed or saved.
class TfrmPodglad : public QDialog, public ReportViewer {
    Q_OBJECT
public:
    explicit TfrmPodglad(PreviewContext context, QWidget* parent = nullptr);
    ~TfrmPodglad() override;

    // ShowReport's way in: the report with headers and footers.
    void ShowReportDocument(QTextDocument& document, const QByteArray& rtf) override;
    // Shows a copy of the document modally; headersAndFooters adds the header
    // and footer of the settings and fills the fields.
    void ShowPreview(const QTextDocument& document, bool headersAndFooters);
    // Prepares a showing without opening the window (ShowPreview's first step).
    void Load(const QTextDocument& document, bool headersAndFooters);

    // Supplies the merge fields "PLIK", "ZAKŁAD" and "ZAKLAD".
    std::function<QString(const QString&)> OnGetField;

    // For the program and its tests: the pages being shown.
    const ReportPaginator* pages() const { return m_pages.get(); }
    int currentPage() const;
    void goToPage(int page);
    QTextDocument& body() { return *m_body; }
    const PreviewZoom& zoom() const { return m_zoom; }
    bool editing() const { return m_editing; }
    int copies() const { return m_copies; }
    // The printer of every report; the main window's printer set-up chooses it.
    QPrinter& printer() { return m_printer; }
    // What reports are laid out for: this printer's page with the report
    // margins "MarginesyRv" of the user settings.
    ReportPage reportPage() const;

    // The commands of the tool bar.
    void zoomIn();
    void zoomOut();
    void wholePage();
    void fitWidth();
    void actualSize();
    void setEditing(bool on);
    bool printReport();
    bool saveAs();
    bool savePdf();
    bool sendByMail();
    bool openInEditor();
    void copyAll();
    void showInformation();
    void askCopies();

protected:
    void done(int result) override;

private:
    void buildActions(QToolBar& bar);
    void readSettings();
    void writeSettings();
    void paginate();
    void applyZoom();
    void updatePageBox();
    PageDecoration decoration() const;
    bool saveTo(const QString& fileName);

    PreviewContext m_context;
    QPrinter m_printer;
    std::unique_ptr<QTextDocument> m_body;
    HeaderFooterDocuments m_headerFooter;
    bool m_headersAndFooters = false;
    std::unique_ptr<ReportPaginator> m_pages;
    PreviewZoom m_zoom;
    bool m_editing = false;
    bool m_cleanBuffer = false;
    bool m_updatingPageBox = false; // "budowanie"
    int m_copies = 1;
    QDateTime m_shownAt;
    std::unique_ptr<QTemporaryDir> m_editorCopies; // removed with the window

    QStackedWidget* m_stack;
    QPrintPreviewWidget* m_view;
    QTextEdit* m_editor;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
};

} // namespace lomira
