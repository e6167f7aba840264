/*
 * Edits substances in a window with a list on the left and the selected record, its methods and
 * its standards on the right. m_substances holds the records read from the store, and m_current is
 * the index of the one shown. Before moving to another substance, adding one or closing,
 * postPending() saves open edits, and a failure stops the step. Database work goes through
 * RunGuarded(), whose false result makes the caller give up. The program's shared list in the
 * context is reloaded for the summary and on closing.
 */
#include "db/ui/TfrmWskazn.h"

#include "base/Prompt.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/TListaWskaznikow.h"
#include "db/ui/EditorFields.h"
#include "db/ui/MethodsPage.h"
#include "db/ui/NavigatorBar.h"
#include "db/ui/StandardsPage.h"
#include "db/ui/SubstanceReports.h"
#include "reports/preview/RtfDocumentWriter.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace lomira {

namespace {

constexpr int kSubstanceFragmentLength = 100;

// The window colour moved 30 % of the way towards white.
QColor lightened(const QColor& colour) {
    // Integer arithmetic drops the fraction: a channel of 200 gives 200 + 55 * 3 / 10 = 216, while
    // 255 stays 255.
    const auto towardsWhite = [](int channel) { return channel + (255 - channel) * 3 / 10; };
    return QColor(towardsWhite(colour.red()), towardsWhite(colour.green()),
                  towardsWhite(colour.blue()));
}

QPushButton* button(const QString& text, QWidget* parent) {
    return new QPushButton(text, parent);
}

} // namespace

TfrmWskazn::TfrmWskazn(const SubstancesEditorContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_store(context.dataModule) {
    setWindowTitle(QStringLiteral("Edycja listy badanych wskaźników"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("WskaznDbg"));
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    const auto addAction = [this](const QString& text, void (TfrmWskazn::*slot)()) {
        auto* action = new QAction(text, m_list);
        connect(action, &QAction::triggered, this, slot);
        m_list->addAction(action);
    };
    addAction(QStringLiteral("Szukaj"), &TfrmWskazn::search);
    addAction(QStringLiteral("Szukaj następny"), &TfrmWskazn::searchNext);
    addAction(QStringLiteral("Wykonane analizy"), &TfrmWskazn::showStudies);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // A change to the row already shown is ignored, so setting the list back to m_current does
        // not start another selection.
        if (row != m_current)
            selectSubstance(row);
    });

    m_fields = new QGroupBox(this);
    m_nazwa = NamedLineEdit("NazwaEdit", 120, m_fields);
    m_nazwaDop = NamedLineEdit("NazwaDopEdit", 120, m_fields);
    m_nazwaX = NamedLineEdit("NazwaXEdit", 120, m_fields);
    m_jmX = NamedLineEdit("JmXEdit", 40, m_fields);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa wskaźnika"), m_nazwa);
    form->addRow(QStringLiteral("w dopelniaczu"), m_nazwaDop);
    form->addRow(QStringLiteral("Nazwa określająca zawartość wskaźnika"), m_nazwaX);
    form->addRow(QStringLiteral("Jedn. miary"), m_jmX);
    auto* post = button(QStringLiteral("Zapisz"), m_fields);
    auto* cancel = button(QStringLiteral("Anuluj"), m_fields);
    auto* find = button(QStringLiteral("Szukaj"), m_fields);
    connect(post, &QPushButton::clicked, this, &TfrmWskazn::postPending);
    connect(cancel, &QPushButton::clicked, this, &TfrmWskazn::cancelPending);
    connect(find, &QPushButton::clicked, this, &TfrmWskazn::search);
    auto* fieldButtons = new QHBoxLayout;
    fieldButtons->addWidget(post);
    fieldButtons->addWidget(cancel);
    fieldButtons->addStretch();
    fieldButtons->addWidget(find);
    auto* fieldsLayout = new QVBoxLayout(m_fields);
    fieldsLayout->addLayout(form);
    fieldsLayout->addLayout(fieldButtons);

    m_methodsGroup = new QGroupBox(QStringLiteral("Metodyki"), this);
    QPalette groupPalette = m_methodsGroup->palette();
    groupPalette.setColor(QPalette::Window, lightened(palette().color(QPalette::Window)));
    m_methodsGroup->setPalette(groupPalette);
    // A group box does not paint its own background by default, so the lighter palette colour
    // needs this to be visible.
    m_methodsGroup->setAutoFillBackground(true);
    // The two pages are created without a parent; addTab() below hands them over to the tab
    // widget, which then owns them.
    m_methods = new MethodsPage(m_store, context.prompt, context.decimalSeparator);
    m_standards = new StandardsPage(m_store, context.prompt, context.decimalSeparator);
    auto* pages = new QTabWidget(m_methodsGroup);
    pages->addTab(m_methods, QStringLiteral("Lista metodyk"));
    pages->addTab(m_standards, QStringLiteral("Materiały odniesienia, wzorce"));
    auto* groupLayout = new QVBoxLayout(m_methodsGroup);
    groupLayout->addWidget(pages);
    // Keeps the record in memory in step with the methods page. postPending() starts from that
    // record when it saves, and would otherwise pass on the old method id.
    connect(m_methods, &MethodsPage::defaultMethodChanged, this, [this](int methodId) {
        if (m_current >= 0)
            m_substances[static_cast<std::size_t>(m_current)].id_metody = methodId;
    });

    auto* add = button(QStringLiteral("Dodaj"), this);
    m_delete = button(QStringLiteral("Usuń"), this);
    auto* studies = button(QStringLiteral("Badania"), this);
    studies->setToolTip(QStringLiteral("Pokaż listę badań dla wskaźnika"));
    auto* summary = button(QStringLiteral("Zestawienie"), this);
    auto* close = button(QStringLiteral("&Zamknij"), this);
    connect(add, &QPushButton::clicked, this, &TfrmWskazn::addSubstance);
    connect(m_delete, &QPushButton::clicked, this, &TfrmWskazn::deleteSubstance);
    connect(studies, &QPushButton::clicked, this, &TfrmWskazn::showStudies);
    connect(summary, &QPushButton::clicked, this, &TfrmWskazn::showZestawienie);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* made : {add, m_delete, studies, summary})
        buttons->addWidget(made);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* right = new QVBoxLayout;
    right->addWidget(m_fields);
    right->addWidget(m_methodsGroup, 1);
    LayOutListAndFields(*this, m_list, right, 3, buttons);
}

TfrmWskazn::~TfrmWskazn() = default;

void TfrmWskazn::showEvent(QShowEvent* event) {
    // The constructor reads no substances; the list is filled here when the window is shown,
    // keeping the current substance if there is one.
    refresh();
    QDialog::showEvent(event);
}

// The pointer leads into m_substances and must not be kept across reload(), which replaces the
// vector. It is nullptr when no substance is current.
const SubstanceRecord* TfrmWskazn::current() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_substances.size()))
        return nullptr;
    return &m_substances[static_cast<std::size_t>(m_current)];
}

int TfrmWskazn::currentSubstanceId() const {
    const SubstanceRecord* substance = current();
    return substance ? substance->id : 0;
}

void TfrmWskazn::refresh() {
    reload(currentSubstanceId());
}

void TfrmWskazn::reload(int selectId) {
    // The records are read into a local vector first, so a failed read leaves the old list, the
    // selection and the fields untouched.
    std::vector<SubstanceRecord> read;
    if (!RunGuarded(m_context.prompt, [&] { read = m_store.readSubstances(); }))
        return;
    m_substances = std::move(read);
    m_current = FillRecordList(
        *m_list, m_substances, [](const SubstanceRecord& s) { return s.nazwa; }, selectId);
    showCurrent();
}

// Copies the stored record into the fields, overwriting what was typed. With no current substance
// an empty record clears them. The record is returned so that showCurrent() can give the same one
// to both pages.
SubstanceRecord TfrmWskazn::showFields() {
    const SubstanceRecord shown = current() ? *current() : SubstanceRecord{};
    m_nazwa->setText(shown.nazwa);
    m_nazwaDop->setText(shown.nazwa_dop);
    m_nazwaX->setText(shown.nazwa_x);
    m_jmX->setText(shown.jm_x);
    return shown;
}

void TfrmWskazn::showCurrent() {
    const SubstanceRecord shown = showFields();
    const bool any = current() != nullptr;
    m_fields->setEnabled(any);
    m_methodsGroup->setEnabled(any);
    m_delete->setEnabled(any);
    m_methods->setSubstance(shown);
    m_standards->setSubstance(shown);
}

// False when no substance is current, which is what lets postPending() dereference current() after
// this check.
bool TfrmWskazn::fieldsChanged() const {
    const SubstanceRecord* stored = current();
    return stored && (m_nazwa->text() != stored->nazwa || m_nazwaDop->text() != stored->nazwa_dop ||
                      m_nazwaX->text() != stored->nazwa_x || m_jmX->text() != stored->jm_x);
}

// Saves the methods page, then the standards page, then the substance fields, and stops at the
// first failure. Parts saved before that stay saved. True also covers the case where there was
// nothing to save.
bool TfrmWskazn::postPending() {
    if (!m_methods->postPending() || !m_standards->postPending())
        return false;
    if (!fieldsChanged())
        return true;
    // Copied only after the pages have posted, so a default method they have reported by then is
    // included, as are the values that have no field here.
    SubstanceRecord edited = *current();
    edited.nazwa = m_nazwa->text();
    edited.nazwa_dop = m_nazwaDop->text();
    edited.nazwa_x = m_nazwaX->text();
    edited.jm_x = m_jmX->text();
    if (!RunGuarded(m_context.prompt, [&] { m_store.updateSubstance(edited); }))
        return false;
    // Done only after the store has taken the update. From here fieldsChanged() compares with the
    // new values, so the same edit is not written twice.
    m_substances[static_cast<std::size_t>(m_current)] = edited;
    m_list->item(m_current)->setText(edited.nazwa);
    return true;
}

void TfrmWskazn::cancelPending() {
    showFields();
    m_methods->cancelPending();
    m_standards->cancelPending();
}

// Moves to another row only if open edits can be saved. If row 5 is clicked while row 2 holds an
// edit that fails to save, the list jumps back to row 2 and m_current stays 2.
void TfrmWskazn::selectSubstance(int row) {
    if (row < 0 || row >= static_cast<int>(m_substances.size()) || !postPending()) {
        // The click has already moved the list, so it is set back; the blocker keeps that from
        // being reported as a new change.
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(m_current);
        return;
    }
    m_current = row;
    const QSignalBlocker blocker(m_list);
    // Needed when the call comes from findFrom(), where the list itself has not moved yet.
    m_list->setCurrentRow(row);
    showCurrent();
}

void TfrmWskazn::addSubstance() {
    if (!postPending())
        return;
    // A new substance starts with default texts and one default method, inserted by the same store
    // call. Its name is left empty, which is why the focus goes to the name field at the end.
    SubstanceRecord substance;
    substance.nazwa_x = QStringLiteral("stężenie");
    substance.jm_x = QStringLiteral("mg/l");
    MethodRecord method;
    method.metoda = QStringLiteral("domyślna metoda");
    method.nazwa_y = QStringLiteral("absorbancja");
    NewSubstanceIds ids;
    if (!RunGuarded(m_context.prompt, [&] { ids = m_store.insertSubstance(substance, method); }))
        return;
    reload(ids.substanceId);
    m_nazwa->setFocus();
}

void TfrmWskazn::deleteSubstance() {
    const SubstanceRecord* substance = current();
    if (!substance)
        return;
    // A copy, because the record is still needed for the messages and the final reload while
    // m_substances may be replaced.
    const SubstanceRecord shown = *substance;
    const auto refuse = [&](const Deletion& deletion) {
        m_context.prompt.warning(
            QStringLiteral("Nie można usunąć tego wskaźnika"),
            QStringLiteral("dla %1 zapisano %2 badań").arg(shown.nazwa_dop).arg(deletion.studies));
    };
    // The deletion is checked before the question, so the user is not asked to confirm something
    // that would be refused. deleteSubstance() reports its own result, which can still be a
    // refusal and is shown the same way.
    Deletion check;
    if (!RunGuarded(m_context.prompt, [&] { check = m_store.checkSubstanceDeletion(shown.id); }))
        return;
    if (!check.allowed()) {
        refuse(check);
        return;
    }
    if (!m_context.prompt.askYesNo(
            QStringLiteral("Potwierdzenie"),
            QStringLiteral("Usunąć wskaźnik: ") + shown.nazwa +
                QStringLiteral("\n oraz wszystkie metodyki i wzorce dla tego wskaźnika ?")))
        return;
    Deletion done;
    if (!RunGuarded(m_context.prompt, [&] { done = m_store.deleteSubstance(shown.id); }))
        return;
    if (!done.allowed())
        refuse(done);
    // After a deletion there is no old id to return to, so -1 is passed; after a refusal the same
    // substance is asked for again.
    reload(done.allowed() ? -1 : shown.id);
}

// Searches the stored names from the given row to the end, ignoring case and without wrapping
// round. A match goes through selectSubstance(), so open edits are saved before the window moves
// to it.
bool TfrmWskazn::findFrom(int row) {
    for (int i = row; i < static_cast<int>(m_substances.size()); ++i) {
        if (m_substances[static_cast<std::size_t>(i)].nazwa.contains(m_fragment,
                                                                     Qt::CaseInsensitive)) {
            selectSubstance(i);
            return true;
        }
    }
    m_context.prompt.information(QStringLiteral("Nie znaleziono fragmentu tekstu: ") + m_fragment +
                                 QStringLiteral(" w polu: NAZWA"));
    return false;
}

void TfrmWskazn::search() {
    const std::optional<QString> typed = m_context.prompt.askText(
        QStringLiteral("Szukaj"), QStringLiteral("Podaj fragment nazwy oznaczenia"), m_fragment);
    if (!typed || typed->isEmpty())
        return;
    m_fragment = typed->left(kSubstanceFragmentLength);
    findFrom(0);
}

void TfrmWskazn::searchNext() {
    if (m_fragment.isEmpty()) {
        search();
        return;
    }
    // With nothing selected m_current is -1, so the search starts at row 0.
    findFrom(m_current + 1);
}

void TfrmWskazn::showStudies() {
    const SubstanceRecord* substance = current();
    if (!substance)
        return;
    std::vector<StudyEntry> studies;
    if (!RunGuarded(m_context.prompt, [&] { studies = m_store.studiesOfSubstance(substance->id); }))
        return;
    // The title uses the stored nazwa_dop, not text still being typed in the field, since edits
    // are not posted here.
    FillStudiesReport(m_context.reportScript, substance->nazwa_dop.trimmed(), studies,
                      m_context.fonts);
    ShowReport(m_context.reportScript, m_context.viewer);
}

void TfrmWskazn::showZestawienie() {
    // Edits are saved and the shared list is read again first, so the summary is built from stored
    // data. If either step fails, no report is shown.
    if (!postPending() ||
        !SubstancesLoader(m_context.dataModule, m_context.prompt).load(m_context.list))
        return;
    QTextDocument document;
    BuildZestawienie(m_context.list, document, m_context.fonts);
    // The RTF version uses the printer settings of the report script's page, and the viewer
    // receives it together with the document.
    const QByteArray rtf = WriteRtfDocument(document, m_context.reportScript.page().printer);
    m_context.viewer.ShowReportDocument(document, rtf);
}

void TfrmWskazn::done(int result) {
    // Edits that cannot be saved keep the window open, where they can be
    // corrected or cancelled.
    if (!postPending())
        return;
    // The shared list is reloaded whether the window is accepted or rejected, because changes have
    // already gone to the database by then. The result is not checked, so the window closes even
    // if loading fails.
    SubstancesLoader(m_context.dataModule, m_context.prompt).load(m_context.list);
    QDialog::done(result);
}

} // namespace lomira
