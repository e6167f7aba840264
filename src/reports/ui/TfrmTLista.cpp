/*
 * Shows lines of text in a list from which the user picks one, with optional removal, block
 * selection and sorting, and commands to search, copy and save. Wybor drives one session: it fills
 * the list, preselects a line, runs the window modally and reads the selection back as a row. The
 * OK button and a double click both go through ok(), which stores the chosen text. The search
 * commands share m_fragment and the list's current row. Optional controls must be switched on
 * before Wybor, which blocks until the window closes.
 */
#include "reports/ui/TfrmTLista.h"

#include "base/Prompt.h"
#include "base/TextLinesFile.h"
#include "reports/ui/ScaleWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

constexpr int kClipboardLimit = 11999;

} // namespace

TfrmTLista::TfrmTLista(Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_lista(new QListWidget(this)) {
    setWindowTitle(QString());
    resize(366, 247);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);
    SetFont(QStringLiteral("Lucida Console"), 9);

    auto* buttons = new QVBoxLayout;
    m_ok = addButton(QStringLiteral("&OK"));
    m_anuluj = addButton(QStringLiteral("&Anuluj"));
    m_szukaj = addButton(QStringLiteral("Szukaj"));
    m_pomoc = addButton(QStringLiteral("&Pomoc"));
    m_usun = addButton(QStringLiteral("&Usuń"));
    m_blok = new QCheckBox(QStringLiteral("Zazn. bloku"), this);
    m_blok->setToolTip(QStringLiteral("Blok jest zaznaczony przy wciśniętym klawiszu Ctrl"));
    m_sortuj = new QCheckBox(QStringLiteral("Sortuj alfabet."), this);
    for (QWidget* w : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_anuluj),
                       static_cast<QWidget*>(m_szukaj), static_cast<QWidget*>(m_pomoc),
                       static_cast<QWidget*>(m_usun), static_cast<QWidget*>(m_blok),
                       static_cast<QWidget*>(m_sortuj)})
        buttons->addWidget(w);
    buttons->addStretch();
    m_pomoc->hide();
    m_usun->hide();
    m_blok->hide();
    m_sortuj->hide();
    m_ok->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_lista, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &TfrmTLista::ok);
    connect(m_anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_szukaj, &QPushButton::clicked, this, &TfrmTLista::Szukaj);
    connect(m_usun, &QPushButton::clicked, this, &TfrmTLista::Usun);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item != nullptr)
            ok();
    });
    connect(m_blok, &QCheckBox::toggled, this, [this](bool on) {
        m_lista->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                     : QAbstractItemView::SingleSelection);
    });
    // Sorts once, when ticked: unticking does not bring back the old order, and lines added later
    // are not sorted in.
    connect(m_sortuj, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_lista->sortItems();
    });

    // The pop-up menu's commands belong to the list, so their keys work without the menu.
    m_lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    addListCommand(QStringLiteral("Szukaj"), QStringLiteral("Ctrl+F"), &TfrmTLista::Szukaj);
    addListCommand(QStringLiteral("Znajdź następny"), QStringLiteral("F3"),
                   &TfrmTLista::ZnajdzNastepny);
    auto* separator = new QAction(m_lista);
    separator->setSeparator(true);
    m_lista->addAction(separator);
    addListCommand(QStringLiteral("Kopiuj do schowka"), QStringLiteral("Ctrl+C"),
                   &TfrmTLista::KopiujDoSchowka);
    addListCommand(QStringLiteral("Zapisz do pliku"), QStringLiteral("Ctrl+S"),
                   &TfrmTLista::ZapiszDoPliku);
    ScaleWindow(*this, 0, 0, 0.88);
}

// The action belongs to the list, which frees it. Hiding a button does not disable its command
// here, so Ctrl+F still searches after Ustaw_info.
void TfrmTLista::addListCommand(const QString& caption, const QString& keys,
                                void (TfrmTLista::*command)()) {
    auto* action = new QAction(caption, m_lista);
    action->setShortcut(QKeySequence(keys));
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, command);
    m_lista->addAction(action);
}

QPushButton* TfrmTLista::addButton(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    return button;
}

// index is the line to preselect and is overwritten on return, even after a cancel. It is the row
// in the list as it stands at closing, so after sorting or removal it may differ from the position
// in the lines passed in. OK with nothing selected returns true with index -1, so callers must
// check both.
bool TfrmTLista::Wybor(const QString& title, const QStringList& lines, int& index, int width,
                       int height) {
    setWindowTitle(title);
    if (width > 0 || height > 0)
        resize(width > 0 ? width : this->width(), height > 0 ? height : this->height());
    setLines(lines);
    m_lista->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    // An index outside the list, such as -1, opens the window with nothing selected.
    if (index < 0 || index >= m_lista->count())
        m_lista->clearSelection();
    const bool accepted = exec() == QDialog::Accepted;
    const QList<QListWidgetItem*> selected = m_lista->selectedItems();
    index = selected.isEmpty() ? -1 : m_lista->row(selected.first());
    return accepted;
}

void TfrmTLista::Add(const QString& text) {
    m_lista->addItem(text);
}

void TfrmTLista::setLines(const QStringList& lines) {
    m_lista->clear();
    m_lista->addItems(lines);
}

QStringList TfrmTLista::lines() const {
    QStringList result;
    for (int i = 0; i < m_lista->count(); ++i)
        result << m_lista->item(i)->text();
    return result;
}

// An empty name or a size of 0 keeps the list's present value, but bold and italic are set on each
// call: SetFont(name, 0) keeps the size and clears both.
void TfrmTLista::SetFont(const QString& name, int size, bool bold, bool italic) {
    QFont font = m_lista->font();
    if (!name.isEmpty())
        font.setFamily(name);
    if (size > 0)
        font.setPointSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    m_lista->setFont(font);
}

void TfrmTLista::Ustaw_info() {
    m_ok->setText(QStringLiteral("&Zamknij"));
    m_anuluj->hide();
    m_szukaj->hide();
    m_pomoc->hide();
}

void TfrmTLista::showRemoveButton(bool shown) {
    m_usun->setVisible(shown);
}

void TfrmTLista::showBlockSelection(bool shown) {
    m_blok->setVisible(shown);
}

void TfrmTLista::showSorting(bool shown) {
    m_sortuj->setVisible(shown);
}

void TfrmTLista::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_lista->setFocus();
}

void TfrmTLista::ok() {
    const QList<QListWidgetItem*> selected = m_lista->selectedItems();
    // Must be set before accept(), which closes the window. Cancelling skips this method, so
    // m_wybrany keeps its earlier value.
    m_wybrany = selected.isEmpty() ? QString() : selected.first()->text();
    accept();
}

void TfrmTLista::Szukaj() {
    const std::optional<QString> answer =
        m_prompt.askText(windowTitle(), QStringLiteral("Podaj fragment nazwy"), m_fragment);
    if (!answer || answer->isEmpty())
        return;
    m_fragment = answer->left(100);
    if (!szukajOd(0))
        m_prompt.information(QStringLiteral("Nie znaleziono: \"") + m_fragment +
                             QStringLiteral("\""));
}

// Tests the row `from` itself first, then goes down without wrapping round; both texts are
// upper-cased, so case does not matter. A hit becomes the current row, from which ZnajdzNastepny
// goes on. An empty m_fragment would match the first row tested, so both callers rule it out.
bool TfrmTLista::szukajOd(int from) {
    const QString wanted = m_fragment.toUpper();
    for (int i = std::max(from, 0); i < m_lista->count(); ++i) {
        if (m_lista->item(i)->text().toUpper().contains(wanted)) {
            const bool multi = m_lista->selectionMode() == QAbstractItemView::ExtendedSelection;
            // With block selection on, a hit is added to the selection; otherwise it replaces it.
            m_lista->setCurrentRow(i, multi ? QItemSelectionModel::Select
                                            : QItemSelectionModel::ClearAndSelect);
            m_lista->scrollToItem(m_lista->item(i));
            return true;
        }
    }
    return false;
}

void TfrmTLista::ZnajdzNastepny() {
    if (m_fragment.isEmpty())
        return;
    // With row 4 current the search starts at row 5; with no current row, -1 + 1 starts it at row
    // 0.
    if (!szukajOd(m_lista->currentRow() + 1))
        m_prompt.information(QStringLiteral("Nie znaleziono więcej: \"") + m_fragment +
                             QStringLiteral("\""));
}

void TfrmTLista::Usun() {
    QListWidgetItem* item = m_lista->currentItem();
    // A line can be current without being selected, so both are checked. One call removes one
    // line, even with block selection on.
    if (m_lista->count() > 0 && item != nullptr && item->isSelected()) {
        m_usuniete << item->text();
        // takeItem hands over ownership, so the item must be deleted here, after its text has been
        // saved.
        delete m_lista->takeItem(m_lista->row(item));
    }
    m_lista->setFocus();
}

QString TfrmTLista::clipboardText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        // The two ones stand for the line break and the terminator. With 11990 characters so far,
        // a line of 7 gives 11999 and fits, while one of 8 gives 12000 and ends the copy. Lines
        // are not cut, and those after the first misfit are left out, even shorter ones.
        if (text.size() + line.size() + 1 + 1 > kClipboardLimit)
            break;
        text += line + QLatin1Char('\n');
    }
    return text;
}

void TfrmTLista::KopiujDoSchowka() {
    QGuiApplication::clipboard()->setText(clipboardText(lines()));
}

void TfrmTLista::ZapiszDoPliku() {
    const std::optional<QString> path =
        m_prompt.chooseSaveFile(QStringLiteral("Zapisz do pliku"), QStringLiteral("*.TXT"),
                                QStringLiteral("Pliki tekstowe|*.TXT"), QStringLiteral("TXT"));
    if (!path)
        return;
    // Saved whole or not at all: a file the user chose to overwrite survives a failed write.
    const Status saved = SaveTextLines(*path, lines());
    if (!saved)
        m_prompt.error(QStringLiteral("Błąd zapisu pliku"), saved.error());
}

// The window lives only for this call, so its removed lines and chosen text are gone on return. A
// caller that needs them, or the optional controls, makes its own TfrmTLista and calls Wybor.
bool WyborZListy(Prompt& prompt, QWidget* parent, const QString& title, const QStringList& lines,
                 int& index, int width, int height) {
    TfrmTLista window(prompt, parent);
    return window.Wybor(title, lines, index, width, height);
}

} // namespace lomira
