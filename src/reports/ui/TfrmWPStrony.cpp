/*
 * Lets the user edit the header and footer documents, where they are placed and the first page
 * number. The constructor loads both documents and remembers whether each could be read; accept
 * uses those flags to decide what may be written back. A timer keeps track of the editor that last
 * had the focus, because insertField needs it after the focus has moved to a button. The shared
 * settings object is changed in accept alone, once the documents have been saved.
 */
#include "reports/ui/TfrmWPStrony.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "reports/preview/HeaderFooterDocuments.h"
#include "reports/preview/PageFields.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace lomira {

TfrmWPStrony::TfrmWPStrony(IniFile& options, THeaderFooterSettings& settings, Prompt& prompt,
                           QWidget* parent)
    : QDialog(parent)
    , m_options(options)
    , m_settings(settings)
    , m_prompt(prompt)
    , m_header(new QTextEdit(this))
    , m_footer(new QTextEdit(this))
    , m_headerCaption(new QLabel(QStringLiteral("  Nagłówek"), this))
    , m_footerCaption(new QLabel(QStringLiteral("  Stopka"), this))
    , m_headerPlacement(new QComboBox(this))
    , m_footerPlacement(new QComboBox(this))
    , m_firstPage(new QSpinBox(this))
    , m_focusTimer(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Nagłówki i stopki, numeracja stron"));
    QStringList unreadable;
    // Three outcomes: an error is collected and gives false; a successful load without a document
    // leaves the editor empty but gives true; a loaded document replaces the editor's own. The
    // result tells accept whether an empty editor reflects the stored state or a failed read.
    const auto fill = [&unreadable](Result<std::unique_ptr<QTextDocument>> loaded,
                                    QTextEdit& editor) {
        if (!loaded) {
            unreadable.append(loaded.error());
            return false;
        }
        if (std::unique_ptr<QTextDocument> document = std::move(loaded).value()) {
            // The editor owns the document it edits.
            document->setParent(&editor);
            editor.setDocument(document.release());
        }
        return true;
    };
    m_headerRead = fill(LoadHeader(options.path()), *m_header);
    m_footerRead = fill(LoadFooter(options.path()), *m_footer);
    // Errors from both loads are gathered first, so the user sees one message even when both fail.
    if (!unreadable.isEmpty())
        m_prompt.error(QStringLiteral("Nagłówki i stopki"), unreadable.join(u'\n'));
    m_headerPlacement->addItems(PlacementTexts(false));
    m_footerPlacement->addItems(PlacementTexts(true));
    // The combo box index is itself the stored setting, so the order of PlacementTexts must agree
    // with the meaning of the saved numbers.
    m_headerPlacement->setCurrentIndex(settings.headerPlacement);
    m_footerPlacement->setCurrentIndex(settings.footerPlacement);
    // The range has to come before the value: a spin box starts with 0 to 99 and would clamp a
    // first page of -5 to 0 or 150 to 99.
    m_firstPage->setRange(-9999, 9999);
    m_firstPage->setValue(settings.firstPageNumber);

    auto* layout = new QVBoxLayout(this);
    const auto panel = [layout](QLabel* caption, QTextEdit* editor, QComboBox* placement) {
        layout->addWidget(caption);
        layout->addWidget(editor, 1);
        auto* row = new QFormLayout;
        row->addRow(QStringLiteral("Umieścić na:"), placement);
        layout->addLayout(row);
    };
    panel(m_headerCaption, m_header, m_headerPlacement);
    panel(m_footerCaption, m_footer, m_footerPlacement);
    auto* numbering = new QFormLayout;
    numbering->addRow(QStringLiteral("Początek numeracji stron"), m_firstPage);
    layout->addLayout(numbering);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // The action role keeps the dialog open on a click, as it triggers neither accepted nor
    // rejected.
    QPushButton* field =
        buttons->addButton(QStringLiteral("Wstaw pole"), QDialogButtonBox::ActionRole);
    connect(field, &QPushButton::clicked, this, [this] { insertField(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmWPStrony::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmWPStrony::reject);
    layout->addWidget(buttons);
    connect(m_focusTimer, &QTimer::timeout, this, [this] { markFocusedPanel(); });
    m_focusTimer->start(200);
    resize(640, 520);
}

// When neither editor has the focus, m_lastEditor keeps its value, so the bold caption goes on
// showing where a field would be inserted. Until an editor has had the focus it is null and
// neither caption is bold.
void TfrmWPStrony::markFocusedPanel() {
    if (m_header->hasFocus())
        m_lastEditor = m_header;
    else if (m_footer->hasFocus())
        m_lastEditor = m_footer;
    QFont bold = m_headerCaption->font();
    bold.setBold(m_lastEditor == m_header);
    m_headerCaption->setFont(bold);
    bold.setBold(m_lastEditor == m_footer);
    m_footerCaption->setFont(bold);
}

void TfrmWPStrony::insertField() {
    // Picks up a focus change since the last 200 ms tick. If the clicked button now has the focus,
    // the editor remembered earlier stays the target.
    markFocusedPanel();
    if (m_lastEditor == nullptr) {
        m_prompt.showMessage(MessageIcon::Information, QStringLiteral("Niedostępne"),
                             QStringLiteral("Kursor musi się znajdować w polu edycyjnym"));
        return;
    }
    const auto fields = HeaderFooterFields();
    QStringList items;
    // The items are built in the order of fields, so the chosen row can index fields directly
    // after the range check.
    for (const auto& [name, description] : fields)
        items.append(name + QStringLiteral(" - ") + description);
    const auto chosen = m_prompt.chooseItem(
        QStringLiteral("Lista pól, które można wstawić do wzorca    Wybór przyciskiem"), QString(),
        items, 0);
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(fields.size()))
        return;
    QTextCursor cursor = m_lastEditor->textCursor();
    InsertField(cursor, fields[static_cast<std::size_t>(*chosen)].first);
    // textCursor returns a copy, so it has to be set back for the editor's visible cursor to
    // follow the insertion.
    m_lastEditor->setTextCursor(cursor);
}

void TfrmWPStrony::accept() {
    // A file that could not be read is replaced only by what the user wrote in
    // its place: an editor left empty by the failure must not overwrite it.
    const auto kept = [](bool read, const QTextEdit& editor) -> const QTextDocument* {
        // A document that was read is passed on even when unchanged. After a failed read, an
        // untouched editor gives null, while one the user typed in gives its document.
        return read || editor.document()->isModified() ? editor.document() : nullptr;
    };
    const Status saved = SaveHeaderFooter(m_options.path(), kept(m_headerRead, *m_header),
                                          kept(m_footerRead, *m_footer));
    // Returning here keeps the dialog open with the user's text and leaves m_settings untouched,
    // so OK can be tried again.
    if (!saved) {
        m_prompt.error(QStringLiteral("Nagłówki i stopki"), saved.error());
        return;
    }
    m_settings.headerPlacement = m_headerPlacement->currentIndex();
    m_settings.footerPlacement = m_footerPlacement->currentIndex();
    m_settings.firstPageNumber = m_firstPage->value();
    // A failed write of the options is reported but does not stop the dialog from closing as
    // accepted: the documents are saved and the new settings hold in memory.
    if (!WriteHeaderFooterSettings(m_options, m_settings))
        m_prompt.error(QStringLiteral("Nagłówki i stopki"),
                       QStringLiteral("Nie można zapisać pliku ustawień ") + m_options.path());
    QDialog::accept();
}

// The dialog keeps references to options and settings, which must outlive the call. When the
// result is false, settings is unchanged.
bool EditHeadersAndFooters(IniFile& options, THeaderFooterSettings& settings, Prompt& prompt,
                           QWidget* parent) {
    TfrmWPStrony dialog(options, settings, prompt, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace lomira
