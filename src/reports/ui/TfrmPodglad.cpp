/*
 * Shows a report as printed pages and carries out the commands on it, such as printing, saving,
 * mailing and editing. Load clones the given document into m_body, and paginate builds m_pages
 * from it, which the preview widget has painted on request. Edits are made in a second clone held
 * by the text editor and reach m_body only when editing is switched off, which printing and saving
 * do first. Window, zoom and editing state are read in the constructor and written in done().
 */
#include "reports/ui/TfrmPodglad.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "charts/TMarginesyQX.h"
#include "reports/preview/ReportExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kSection = QStringLiteral("Preview");
const QString kRtfFilter = QStringLiteral("Pliki RTF |*.rtf| Pliki HTML|*.html");
const QString kUnnamed = QStringLiteral("nienazwany.rtf");

// An unnamed save goes to the user's documents, not to whatever folder the
// program was started from.
QString unnamedFile(const QString& name) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Creates the folder with any missing parents, and does nothing when it already exists.
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// A busy cursor for the length of a command.
class BusyCursor {
public:
    // Tied to a scope so that the cursor comes back on each way out of it, early returns included.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time when it is destroyed.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

TfrmPodglad::TfrmPodglad(PreviewContext context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_printer(QPrinter::HighResolution)
    , m_body(std::make_unique<QTextDocument>())
    , m_stack(new QStackedWidget(this))
    , m_view(new QPrintPreviewWidget(&m_printer, this))
    , m_editor(new QTextEdit(this))
    , m_pageBox(new QSpinBox(this))
    , m_pageCount(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Raport"));
    // Report margins come from the user settings through paginate, so the printer's origin has to
    // be the edge of the paper and not of the printable area.
    m_printer.setFullPage(true);
    auto* bar = new QToolBar(this);
    buildActions(*bar);
    m_stack->addWidget(m_view);
    m_stack->addWidget(m_editor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_stack, 1);
    // The widget asks for the pages whenever it rebuilds its preview. Before the first Load and
    // after a showing there are none, and nothing is drawn.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (m_pages)
            (void)m_pages->print(*printer);
    });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, [this] { updatePageBox(); });
    // The flag keeps updatePageBox's own changes to the box from coming back as requests to turn
    // the page.
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        if (!m_updatingPageBox)
            goToPage(page);
    });
    readSettings();
}

// Defined here because the header only forward-declares QTemporaryDir, and a unique_ptr needs the
// complete type to delete it.
TfrmPodglad::~TfrmPodglad() = default;

void TfrmPodglad::buildActions(QToolBar& bar) {
    // Adds one button to the bar, in call order, and connects it with the window as context. The
    // action is returned for callers that need to set it up further.
    const auto add = [this, &bar](const QString& text, auto slot) {
        QAction* action = bar.addAction(text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(QStringLiteral("Drukuj"), [this] { printReport(); });
    add(QStringLiteral("Liczba kopii"), [this] { askCopies(); });
    add(QStringLiteral("Zapisz do pliku RTF"), [this] { saveAs(); });
    add(QStringLiteral("Zapisz jako PDF"), [this] { savePdf(); });
    add(QStringLiteral("Wyślij przez e-mail"), [this] { sendByMail(); });
    add(QStringLiteral("Otwórz w edytorze"), [this] { openInEditor(); });
    add(QStringLiteral("Skopiuj wszystko"), [this] { copyAll(); });
    bar.addSeparator();
    add(QStringLiteral("Pierwsza strona"), [this] { goToPage(1); });
    // No check for the first or last page is needed in the step commands, since goToPage clamps
    // the number.
    add(QStringLiteral("Poprzednia strona"), [this] { goToPage(currentPage() - 1); });
    bar.addWidget(m_pageBox);
    bar.addWidget(m_pageCount);
    add(QStringLiteral("Następna strona"), [this] { goToPage(currentPage() + 1); });
    add(QStringLiteral("Ostatnia strona"),
        [this] { goToPage(m_pages ? m_pages->pageCount() : 1); });
    bar.addSeparator();
    add(QStringLiteral("Powiększ"), [this] { zoomIn(); });
    add(QStringLiteral("Pomniejsz"), [this] { zoomOut(); });
    add(QStringLiteral("Widok całej strony"), [this] { wholePage(); });
    add(QStringLiteral("Powiększenie do rozmiarów okna"), [this] { fitWidth(); });
    add(QStringLiteral("100 %"), [this] { actualSize(); });
    bar.addSeparator();
    QAction* edit =
        add(QStringLiteral("Właczenie/wyłączenie edycji"), [this] { setEditing(!m_editing); });
    edit->setCheckable(true);
    add(QStringLiteral("Ustawienia strony"), [this] {
        QPageSetupDialog dialog(&m_printer, this);
        if (dialog.exec() == QDialog::Accepted) {
            // The dialog may have changed paper or orientation, so full page is set again and the
            // report is laid out anew.
            m_printer.setFullPage(true);
            paginate();
        }
    });
    add(QStringLiteral("Informacje"), [this] { showInformation(); });
    add(QStringLiteral("Koniec"), [this] { accept(); });
}

void TfrmPodglad::readSettings() {
    IniFile& ini = m_context.previewSettings;
    const QRect design(100, 60, 800, 700);
    resize(ini.readInteger(kSection, QStringLiteral("WIDTH"), design.width()),
           ini.readInteger(kSection, QStringLiteral("HEIGHT"), design.height()));
    move(ini.readInteger(kSection, QStringLiteral("LEFT"), design.left()),
         ini.readInteger(kSection, QStringLiteral("TOP"), design.top()));
    // The value 2 means maximized, as writeSettings stores it; any other value leaves a normal
    // window.
    if (ini.readInteger(kSection, QStringLiteral("STATE"), 0) == 2)
        setWindowState(Qt::WindowMaximized);
    const int mode = ini.readInteger(kSection, QStringLiteral("AUTOZOOM"), PreviewZoom::FitWidth);
    // A number outside the range from Fixed to WholePage falls back to FitWidth, so a damaged
    // settings file cannot bring in an unknown mode.
    m_zoom.mode = mode >= PreviewZoom::Fixed && mode <= PreviewZoom::WholePage
                      ? mode
                      : static_cast<int>(PreviewZoom::FitWidth);
    // Limits the stored percentage: 500 becomes 200 and 5 becomes 20.
    m_zoom.percent = std::clamp(ini.readInteger(kSection, QStringLiteral("ZOOM"), 100), 20, 200);
    m_editing = ini.readBool(kSection, QStringLiteral("edycja"), false);
    m_cleanBuffer = ini.readBool(kSection, QStringLiteral("CleanBuffer"), false);
}

void TfrmPodglad::writeSettings() {
    IniFile& ini = m_context.previewSettings;
    // For a maximized window this is the geometry it returns to, so the full-screen size is not
    // stored as the normal one.
    const QRect frame = normalGeometry();
    ini.writeInteger(kSection, QStringLiteral("LEFT"), frame.left());
    ini.writeInteger(kSection, QStringLiteral("TOP"), frame.top());
    ini.writeInteger(kSection, QStringLiteral("WIDTH"), frame.width());
    ini.writeInteger(kSection, QStringLiteral("HEIGHT"), frame.height());
    ini.writeInteger(kSection, QStringLiteral("STATE"), isMaximized() ? 2 : 0);
    ini.writeInteger(kSection, QStringLiteral("AUTOZOOM"), m_zoom.mode);
    ini.writeInteger(kSection, QStringLiteral("ZOOM"), m_zoom.percent);
    ini.writeBool(kSection, QStringLiteral("edycja"), m_editing);
    ini.writeBool(kSection, QStringLiteral("CleanBuffer"), m_cleanBuffer);
}

void TfrmPodglad::ShowReportDocument(QTextDocument& document, const QByteArray& rtf) {
    (void)rtf; // the saved file is written from the document, with headers and live fields
    ShowPreview(document, true);
}

// Blocks in exec() until the window is closed, and then releases the report. The window object
// itself can be used again for the next one.
void TfrmPodglad::ShowPreview(const QTextDocument& document, bool headersAndFooters) {
    Load(document, headersAndFooters);
    exec();
    // The pages go before the body they were built from. While m_pages is null, the paint handler,
    // goToPage and updatePageBox do without it.
    m_pages.reset();
    m_body = std::make_unique<QTextDocument>();
}

// The order of steps matters: the time is set before decoration() reads it, and the fields are
// filled before paginate, because the filled text decides where lines and pages break.
void TfrmPodglad::Load(const QTextDocument& document, bool headersAndFooters) {
    {
        BusyCursor busy;
        // Fields are filled and edits taken over in this clone, so the caller's document stays
        // unchanged.
        m_body.reset(document.clone());
        m_headersAndFooters = headersAndFooters;
        m_headerFooter = {};
        m_shownAt = QDateTime::currentDateTime();
        if (headersAndFooters) {
            // A failed load is reported and the showing goes on without header and footer, as
            // m_headerFooter was emptied just before.
            auto loaded = LoadHeaderFooter(m_context.optionsFile);
            if (loaded)
                m_headerFooter = std::move(loaded).value();
            else
                m_context.prompt.error(QStringLiteral("Nagłówki i stopki"), loaded.error());
            // The merge fields of the body are filled once for the showing.
            const FieldContext fields = decoration().fields;
            FillFields(*m_body, [&fields](const QString& name) -> std::optional<QString> {
                // These two depend on the finished page layout, which does not exist yet, so they
                // get no value here.
                if (name == u"PAGE" || name == u"NUMPAGES")
                    return std::nullopt;
                return FieldValue(name, fields, 1, 1);
            });
        }
        const QString title = document.metaInformation(QTextDocument::DocumentTitle);
        setWindowTitle(title.isEmpty() ? QStringLiteral("Raport") : title);
        m_printer.setDocName(windowTitle());
        paginate();
        m_editor->setReadOnly(false);
        m_stack->setCurrentWidget(m_editing ? static_cast<QWidget*>(m_editor) : m_view);
        // When editing was left on, the window opens in the editor, which needs its own clone just
        // as in setEditing.
        if (m_editing)
            m_editor->setDocument(m_body->clone(m_editor));
    }
}

ReportPage TfrmPodglad::reportPage() const {
    return ReadReportPage(m_printer.pageLayout(), m_context.userSettings);
}

// Collects the field values and the header and footer to draw around the body. The two documents
// are passed as plain pointers into m_headerFooter, so a decoration must not be used after the
// next Load replaces them.
PageDecoration TfrmPodglad::decoration() const {
    PageDecoration result;
    // The time of loading is used, not the present time, so preview, print and saved file of one
    // showing carry the same date.
    result.fields.now = m_shownAt;
    result.fields.locale = QLocale();
    result.fields.firstPageNumber = m_context.headerFooter.firstPageNumber;
    result.fields.onGetField = OnGetField;
    if (m_headersAndFooters) {
        result.header = m_headerFooter.header.get();
        result.headerPlacement = m_context.headerFooter.headerPlacement;
        result.footer = m_headerFooter.footer.get();
        result.footerPlacement = m_context.headerFooter.footerPlacement;
    }
    return result;
}

// Rebuilds the pages from m_body, with the margins read afresh from the user settings. It has to
// run after any change to the body, the paper or the orientation.
void TfrmPodglad::paginate() {
    TMarginesyQX margins(m_context.userSettings, TMarginesyQX::kReports);
    margins.Read();
    const QPageLayout printer = m_printer.pageLayout();
    // The report margins go into the layout given to the paginator, so the printer's own are
    // cleared while its paper size and orientation are kept.
    m_printer.setPageLayout(QPageLayout(printer.pageSize(), printer.orientation(), QMarginsF()));
    m_pages = std::make_unique<ReportPaginator>(
        *m_body, ReportPageLayout(printer.pageSize(), printer.orientation(), margins),
        decoration());
    // Makes the widget ask for its pages again through paintRequested, so m_pages must already be
    // the new ones.
    m_view->updatePreview();
    applyZoom();
    updatePageBox();
}

void TfrmPodglad::applyZoom() {
    switch (m_zoom.mode) {
    case PreviewZoom::FitWidth:
        m_view->setZoomMode(QPrintPreviewWidget::FitToWidth);
        break;
    case PreviewZoom::WholePage:
        m_view->setZoomMode(QPrintPreviewWidget::FitInView);
        break;
    default:
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        // The widget takes a factor, so 150 percent becomes 1.5; dividing by a whole 100 would
        // give 1.
        m_view->setZoomFactor(m_zoom.percent / 100.0);
        break;
    }
}

int TfrmPodglad::currentPage() const {
    return m_view->currentPage();
}

void TfrmPodglad::goToPage(int page) {
    if (!m_pages)
        return;
    // With seven pages, 0 becomes 1 and 8 becomes 7. The clamp needs a page count of at least 1.
    m_view->setCurrentPage(std::clamp(page, 1, m_pages->pageCount()));
    updatePageBox();
}

void TfrmPodglad::updatePageBox() {
    const int count = m_pages ? m_pages->pageCount() : 1;
    // The flag is raised before setRange because that call can move the value by itself: going
    // from nine pages to four pulls a 9 down to 4.
    m_updatingPageBox = true;
    m_pageBox->setRange(1, count);
    m_pageBox->setValue(std::clamp(m_view->currentPage(), 1, count));
    m_pageCount->setText(QStringLiteral("/") + QString::number(count));
    m_updatingPageBox = false;
}

void TfrmPodglad::zoomIn() {
    // The page is noted first and restored at the end, since a new zoom can leave the view on
    // another page. The other zoom commands follow the same pattern.
    const int page = currentPage();
    m_zoom.zoomIn();
    applyZoom();
    goToPage(page);
}

void TfrmPodglad::zoomOut() {
    const int page = currentPage();
    m_zoom.zoomOut();
    applyZoom();
    goToPage(page);
}

void TfrmPodglad::wholePage() {
    const int page = currentPage();
    m_zoom.wholePage();
    applyZoom();
    goToPage(page);
}

void TfrmPodglad::fitWidth() {
    const int page = currentPage();
    m_zoom.fitWidth();
    applyZoom();
    goToPage(page);
}

void TfrmPodglad::actualSize() {
    const int page = currentPage();
    m_zoom.actualSize();
    applyZoom();
    goToPage(page);
}

void TfrmPodglad::setEditing(bool on) {
    // Switching on twice must do nothing, or the second call would replace the text being edited
    // with a fresh clone of the old body.
    if (on == m_editing)
        return;
    m_editing = on;
    if (on) {
        m_editor->setDocument(m_body->clone(m_editor));
        m_stack->setCurrentWidget(m_editor);
        return;
    }
    // The edited text becomes the report that is printed and saved.
    m_body.reset(m_editor->document()->clone());
    // The present pages belong to the body just replaced, so they are rebuilt before the preview
    // is shown again.
    paginate();
    m_stack->setCurrentWidget(m_view);
}

bool TfrmPodglad::printReport() {
    // Ending the edit also repaginates, so the page limits of the dialog below fit the edited
    // text.
    if (m_editing)
        setEditing(false);
    m_printer.setCopyCount(m_copies);
    QPrintDialog dialog(&m_printer, this);
    // Needs a loaded report, because the page count is read from m_pages.
    dialog.setMinMax(1, m_pages->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The print dialog can change the printer's settings, so full page is set again before
    // anything is drawn.
    m_printer.setFullPage(true);
    BusyCursor busy;
    // A range such as 2 to 4 is passed on as chosen; any other choice passes 1 and 0.
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    const Status printed =
        m_pages->print(m_printer, range ? m_printer.fromPage() : 1, range ? m_printer.toPage() : 0);
    if (!printed)
        m_context.prompt.error(QStringLiteral("Błąd wydruku"), printed.error());
    return printed.ok();
}

// The common end of saving, mailing and opening in the editor. No format is passed on, so
// SaveRichDocument has only the file name to tell RTF, HTML and PDF apart.
bool TfrmPodglad::saveTo(const QString& fileName) {
    if (m_editing)
        setEditing(false);
    BusyCursor busy;
    TMarginesyQX margins(m_context.userSettings, TMarginesyQX::kReports);
    margins.Read();
    const QPageLayout printer = m_printer.pageLayout();
    // The layout is built the same way as in paginate, so the file gets the margins, paper and
    // orientation used for the preview.
    const Status saved = SaveRichDocument(
        fileName, *m_body, ReportPageLayout(printer.pageSize(), printer.orientation(), margins),
        decoration());
    if (!saved)
        m_context.prompt.error(QStringLiteral("Błąd zapisu raportu"), saved.error());
    return saved.ok();
}

bool TfrmPodglad::saveAs() {
    const auto chosen = m_context.prompt.chooseSaveFile(
        QStringLiteral("Zapisz do pliku RTF"), QString(), kRtfFilter, QStringLiteral("rtf"));
    if (!chosen)
        return false;
    // No answer means the user cancelled, but an empty answer is still a wish to save and gets the
    // default name in the documents folder.
    return saveTo(chosen->isEmpty() ? unnamedFile(kUnnamed) : *chosen);
}

bool TfrmPodglad::savePdf() {
    const auto chosen =
        m_context.prompt.chooseSaveFile(QStringLiteral("Zapisz jako PDF"), QString(),
                                        QStringLiteral("Pliki PDF|*.pdf"), QStringLiteral("pdf"));
    if (!chosen)
        return false;
    return saveTo(chosen->isEmpty() ? unnamedFile(QStringLiteral("nienazwany.pdf")) : *chosen);
}

bool TfrmPodglad::sendByMail() {
    const auto chosen =
        m_context.prompt.chooseSaveFile(QStringLiteral("Wyślij przez e-mail"), QString(),
                                        QStringLiteral("Pliki RTF |*.RTF"), QStringLiteral("RTF"));
    if (!chosen)
        return false;
    const QString file = chosen->isEmpty() ? unnamedFile(kUnnamed) : *chosen;
    // The mail program receives only a path, so the file must be complete before it starts, and it
    // stays on disk afterwards.
    if (!saveTo(file))
        return false;
    // Arguments, never a shell line: a file name cannot become a command.
    if (!QProcess::startDetached(QStringLiteral("xdg-email"),
                                 {QStringLiteral("--subject"), QStringLiteral("Raport"),
                                  QStringLiteral("--attach"),
                                  QFileInfo(file).absoluteFilePath()})) {
        m_context.prompt.error(QStringLiteral("Błąd"),
                               QStringLiteral("Błąd - nie udało się wysłać pliku"));
        return false;
    }
    // True means that the mail program was started, not that the message was sent.
    return true;
}

bool TfrmPodglad::openInEditor() {
    // The word processor reads its copy after this window has moved on, so the
    // copies stay until the program ends and go with their folder.
    if (!m_editorCopies || !m_editorCopies->isValid())
        m_editorCopies = std::make_unique<QTemporaryDir>();
    // The six X characters are replaced by unique ones, so opening a report twice gives two files
    // and the first copy is not overwritten.
    QTemporaryFile file(m_editorCopies->filePath(QStringLiteral("XXXXXX_tmp.rtf")));
    // The file object ends with this method, while the word processor still needs the file.
    file.setAutoRemove(false);
    if (!file.open()) {
        // Without a valid folder the file could not be made, so the folder's error is the one that
        // explains the failure.
        const QString reason =
            m_editorCopies->isValid() ? file.errorString() : m_editorCopies->errorString();
        m_context.prompt.error(QStringLiteral("Błąd"),
                               QStringLiteral("Nie można utworzyć pliku tymczasowego:\n") + reason);
        return false;
    }
    const QString path = file.fileName();
    // Only the reserved name is needed from here on; saveTo writes the contents under it.
    file.close();
    if (!saveTo(path))
        return false;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        m_context.prompt.error(QStringLiteral("Błąd"),
                               QStringLiteral("Nie można otworzyć raportu w edytorze:\n") + path);
        return false;
    }
    return true;
}

void TfrmPodglad::copyAll() {
    BusyCursor busy;
    auto* mime = new QMimeData;
    // Both forms are offered, so a program that cannot take formatted text can still paste the
    // plain one.
    mime->setHtml(m_body->toHtml());
    mime->setText(m_body->toPlainText());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TfrmPodglad::showInformation() {
    // Qt counts paragraph ends as characters, so even an empty report shows a size of 1.
    m_context.prompt.showMessage(MessageIcon::Information, QStringLiteral("Informacje"),
                                 QStringLiteral("rozmiar tekstu = ") +
                                     QString::number(m_body->characterCount()) +
                                     QStringLiteral("\r") + QStringLiteral(" liczba stron =") +
                                     QString::number(m_pages ? m_pages->pageCount() : 1));
}

void TfrmPodglad::askCopies() {
    const auto typed = m_context.prompt.askText(QStringLiteral("Liczba kopii"),
                                                QStringLiteral("Liczba kopii (1 - 1000)"),
                                                QString::number(m_copies));
    if (!typed)
        return;
    bool ok = false;
    const int value = typed->trimmed().toInt(&ok);
    // The text 2000 gives 1000, while 0, a negative number or text that is not a number gives 1.
    // Cancelling has already returned and keeps the earlier count.
    m_copies = ok && value >= 1 ? std::min(value, 1000) : 1;
}

void TfrmPodglad::done(int result) {
    // Accepting, rejecting and closing the window all pass through done(), so the settings are
    // stored here once for each way out.
    writeSettings();
    QDialog::done(result);
}

} // namespace lomira
