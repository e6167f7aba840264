/*
 * Shows a plain-text report in a text field beside a column of buttons and prints, copies, saves
 * or replaces that text. The field itself holds the report: Add appends to it, the user may edit
 * it, and printing, copying and saving read it back through lines(). Buttons, the field's menu and
 * outside callers reach the same public methods. Setfont, UstawDoEdycji and Add must follow
 * RestoreDefaults, because it resets the font and buttons and empties the text.
 */
#include "reports/ui/TfrmPrintMem.h"

#include "base/Prompt.h"
#include "base/TextLinesFile.h"
#include "reports/preview/TextLines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kFilter = QStringLiteral("Pliki tekstowe *.txt|*.txt|Wszystkie pliki |*.*");

} // namespace

TfrmPrintMem::TfrmPrintMem(Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_memo(new QPlainTextEdit(this)) {
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QVBoxLayout;
    // Buttons appear from top to bottom in the order of these calls; slot is auto because each
    // lambda has its own type.
    const auto add = [this, buttons](const QString& text, const QString& hint, auto slot) {
        QPushButton* b = button(text, hint);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_ok = add(QStringLiteral("&Zamknij"), QString(), [this] { accept(); });
    m_print = add(QStringLiteral("&Drukuj"), QString(), [this] { Drukuj(); });
    m_copy =
        add(QStringLiteral("&Kopiuj"), QStringLiteral("Kopiuj do schowka"), [this] { Kopiuj(); });
    m_save = add(QStringLiteral("&Zapisz "), QStringLiteral("Zapisz do pliku tekstowego"),
                 [this] { Zapisz(); });
    m_saveXlsButton = add(QStringLiteral("Zapisz XLS"), QString(), [this] { ZapiszXLS(); });
    m_copyNumbersButton =
        add(QStringLiteral("Kopiuj liczby"), QString(), [this] { KopiujLiczby(); });
    m_cancel = add(QStringLiteral("&Anuluj"), QString(), [this] { reject(); });
    m_font = add(QStringLiteral("&Czcionka"), QString(), [this] { Czcionka(); });
    m_read = add(QStringLiteral("&Odczytaj"), QString(), [this] { Odczytaj(); });
    m_paste = add(QStringLiteral("&Wklej"), QString(), [this] { Wklej(); });
    buttons->addStretch(1);
    m_saveXlsButton->hide();
    m_copyNumbersButton->hide();
    m_ok->setDefault(true);

    m_memo->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto menu = [this](const QString& text, const QKeySequence& keys, auto slot) {
        auto* action = new QAction(text, m_memo);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_memo->addAction(action);
    };
    menu(QStringLiteral("Kopiuj do schowka"), QKeySequence(QStringLiteral("Ctrl+C")),
         [this] { Kopiuj(); });
    menu(QStringLiteral("Zapisz do pliku"), QKeySequence(QStringLiteral("Ctrl+S")),
         [this] { Zapisz(); });
    auto* separator = new QAction(m_memo);
    separator->setSeparator(true);
    m_memo->addAction(separator);
    menu(QStringLiteral("Drukuj"), QKeySequence(), [this] { Drukuj(); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
    resize(644, 531);
    // A window used without Clear or RestoreDefaults keeps this one-space line: Add("a") then
    // gives the two lines " " and "a".
    m_memo->setPlainText(QStringLiteral(" "));
}

QPushButton* TfrmPrintMem::button(const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, this);
    // Without this, a button that gets the focus would take over from m_ok as the dialog's
    // default.
    b->setAutoDefault(false);
    b->setToolTip(hint);
    return b;
}

// Returns a reused window to the plain viewer, undoing UstawDoEdycji. The XLS and number handlers
// and their buttons stay as they are; passing an empty function to their setters removes them.
void TfrmPrintMem::RestoreDefaults() {
    resize(600, 300);
    setWindowTitle(QString());
    m_cancel->hide();
    m_read->hide();
    m_paste->hide();
    m_save->show();
    m_ok->setText(QStringLiteral("&Zamknij"));
    Setfont(QStringLiteral("Courier New"), 9);
    Clear();
}

void TfrmPrintMem::Add(const QString& s) {
    m_memo->appendPlainText(s);
}

void TfrmPrintMem::Clear() {
    m_memo->clear();
}

// Builds the font from scratch, so nothing of the previous one carries over. fs must be above 0,
// since QFont rejects other point sizes.
void TfrmPrintMem::Setfont(const QString& fn, int fs, bool bold, bool italic) {
    QFont font(fn);
    font.setPointSize(fs);
    font.setBold(bold);
    font.setItalic(italic);
    m_memo->setFont(font);
}

void TfrmPrintMem::UstawDoEdycji() {
    m_ok->setText(QStringLiteral("OK"));
    m_save->hide();
    m_cancel->show();
}

void TfrmPrintMem::SetSaveXLSProc(std::function<void(int)> handler) {
    m_saveXls = std::move(handler);
    // An empty function converts to false, so passing one hides the button again.
    m_saveXlsButton->setVisible(static_cast<bool>(m_saveXls));
}

void TfrmPrintMem::SetCopyNumProc(std::function<void(int)> handler) {
    m_copyNumbers = std::move(handler);
    m_copyNumbersButton->setVisible(static_cast<bool>(m_copyNumbers));
}

QStringList TfrmPrintMem::lines() const {
    const QString text = m_memo->toPlainText();
    // Splitting an empty string would give one empty line, so an empty field is turned into no
    // lines. A trailing line break does count: "a\n" gives "a" and an empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

bool TfrmPrintMem::Drukuj() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog and a failed print both return false, but only the failure shows a
    // message.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Set after the print dialog closes and restored before the error message, so neither appears
    // under the wait cursor. An early return between the two calls would leave the cursor stuck
    // for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status printed = PrintTextLines(printer, lines(), m_memo->font());
    QApplication::restoreOverrideCursor();
    if (!printed)
        m_prompt.error(QStringLiteral("Błąd wydruku"), printed.error());
    return printed.ok();
}

void TfrmPrintMem::Kopiuj() {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(TextReportClipboard(lines()));
}

bool TfrmPrintMem::Zapisz() {
    const auto chosen = m_prompt.chooseSaveFile(QStringLiteral("Zapisz do pliku"), QString(),
                                                kFilter, QStringLiteral("txt"));
    if (!chosen || chosen->isEmpty())
        return false;
    const Status saved = SaveTextLines(*chosen, lines());
    if (!saved)
        m_prompt.error(QStringLiteral("Błąd zapisu"), saved.error());
    return saved.ok();
}

bool TfrmPrintMem::Odczytaj() {
    const auto chosen = m_prompt.chooseOpenFile(QStringLiteral("Odczytaj"), QString(), kFilter);
    if (!chosen || chosen->isEmpty())
        return false;
    QFile file(*chosen);
    // Text mode turns "\r\n" into "\n", so line ends leave no stray carriage returns in lines().
    // If opening fails, the field keeps its old text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_prompt.error(
            QStringLiteral("Błąd odczytu"),
            QStringLiteral("Nie można odczytać pliku %1:\n%2").arg(*chosen, file.errorString()));
        return false;
    }
    m_memo->setPlainText(QString::fromUtf8(file.readAll()));
    return true;
}

// Replaces the whole text rather than inserting at the cursor; a clipboard without text empties
// the field.
void TfrmPrintMem::Wklej() {
    m_memo->setPlainText(QGuiApplication::clipboard()->text());
}

void TfrmPrintMem::Czcionka() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_memo->font(), this);
    if (ok)
        m_memo->setFont(font);
}

void TfrmPrintMem::ZapiszXLS() {
    // Calling an empty std::function throws, and this public method can be called while no handler
    // is attached.
    if (m_saveXls)
        m_saveXls(0);
}

void TfrmPrintMem::KopiujLiczby() {
    if (m_copyNumbers)
        m_copyNumbers(0);
}

} // namespace lomira
