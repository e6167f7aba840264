/*
 * Shows the reference standards of one substance as a list beside fields for the current one, and
 * writes edits back through the store. Records are read into m_standards by reload, which also
 * fills the list and sets m_current; showCurrent then copies that record into the fields. Saving
 * runs the other way: readFields turns the texts into a record, saveFields stores it and only then
 * updates the copy in memory and the list row. List rows and m_standards must keep the same order,
 * because m_current indexes both.
 */
#include "db/ui/StandardsPage.h"

#include "db/substances/SubstancesStore.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// 10 is the number of characters in RRRR-MM-DD. The placeholder only shows the expected form; the
// text is parsed later, in readFields.
QLineEdit* dateField(const char* name, QWidget* parent) {
    QLineEdit* edit = NamedLineEdit(name, 10, parent);
    edit->setPlaceholderText(QStringLiteral("RRRR-MM-DD"));
    return edit;
}

} // namespace

StandardsPage::StandardsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                             QWidget* parent)
    : RecordPage(store, prompt, decimalSeparator, parent) {
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("WzorceDbg"));
    // When the user picks another row, m_current still names the record being left, so selectRow
    // can save its fields before moving. A row equal to m_current needs no move.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != m_current)
            selectRow(row);
    });
    m_symbol = NamedLineEdit("SymbolEdit", 60, this);
    m_firma = NamedLineEdit("FirmaEdit", 120, this);
    m_wartosc = NamedLineEdit("WartoscEdit", 30, this);
    m_sd = NamedLineEdit("SdEdit", 30, this);
    m_u = NamedLineEdit("UEdit", 30, this);
    m_dataWyd = dateField("DataWydEdit", this);
    m_dataWazn = dateField("DataWaznEdit", this);
    m_atest = NamedLineEdit("AtestEdit", 40, this);
    m_certyf = new QCheckBox(QStringLiteral("Certyfikowany"), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Symbol wzorca"), m_symbol);
    form->addRow(QStringLiteral("Producent "), m_firma);
    form->addRow(QStringLiteral("Wartość (stężenie)"), m_wartosc);
    form->addRow(QStringLiteral("Odchylenie standardowe"), m_sd);
    form->addRow(QStringLiteral("Niepewność rozszerzona"), m_u);
    form->addRow(QStringLiteral("Data wydania"), m_dataWyd);
    form->addRow(QStringLiteral("Termin ważności"), m_dataWazn);
    form->addRow(QStringLiteral("Numer atestu"), m_atest);
    form->addRow(m_certyf);

    auto* add = new QPushButton(QStringLiteral("Dodaj"), this);
    add->setToolTip(QStringLiteral("Dodaj wzorzec"));
    auto* remove = new QPushButton(QStringLiteral("Usuń"), this);
    remove->setToolTip(QStringLiteral("Usuń wzorzec"));
    connect(add, &QPushButton::clicked, this, &StandardsPage::addStandard);
    connect(remove, &QPushButton::clicked, this, &StandardsPage::deleteStandard);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    buttons->addWidget(makeNavigator(NavigatorBar::PreviousAndNext));
    LayOutListAndFields(*this, m_list, form, 2, buttons);
}

// With no substance or after a failed read the records are empty, and the page then shows blank
// fields.
void StandardsPage::reload(int selectId) {
    m_standards = readRecords([this](int substance) { return m_store.readStandards(substance); });
    m_current = FillRecordList(
        *m_list, m_standards, [](const StandardRecord& s) { return s.symbol; }, selectId);
    showCurrent();
}

int StandardsPage::recordCount() const {
    return static_cast<int>(m_standards.size());
}

// The blocker keeps currentRowChanged from reaching the handler set in the constructor, which
// would otherwise start another selectRow from inside a move.
void StandardsPage::setListRow(int row) {
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(row);
}

// Works on a copy, so that an empty record can stand in when m_current is negative and blank all
// the fields.
void StandardsPage::showCurrent() {
    const StandardRecord shown =
        m_current >= 0 ? m_standards[static_cast<std::size_t>(m_current)] : StandardRecord{};
    m_symbol->setText(shown.symbol);
    m_firma->setText(shown.firma);
    m_wartosc->setText(NumberFieldText(shown.wartosc, m_decimalSeparator));
    m_sd->setText(NumberFieldText(shown.sd, m_decimalSeparator));
    m_u->setText(NumberFieldText(shown.u, m_decimalSeparator));
    m_dataWyd->setText(DateFieldText(shown.data_wyd));
    m_dataWazn->setText(DateFieldText(shown.data_wazn));
    m_atest->setText(shown.atest);
    m_certyf->setChecked(shown.certyf);
    // Depends on the substance, not on the record: a substance with no standards yet must leave
    // "Dodaj" usable.
    setEnabled(m_substance.id != 0);
}

// Compares texts, using the same formatting as showCurrent, so a field just filled counts as
// unchanged. A number shown as "1,5" and retyped as "1,50" is a change, though its value is equal.
// A field added to showCurrent must be added here and in readFields too, or its edits are not
// noticed or not saved.
bool StandardsPage::fieldsChanged() const {
    if (m_current < 0)
        return false;
    const StandardRecord& stored = m_standards[static_cast<std::size_t>(m_current)];
    return m_symbol->text() != stored.symbol || m_firma->text() != stored.firma ||
           m_wartosc->text() != NumberFieldText(stored.wartosc, m_decimalSeparator) ||
           m_sd->text() != NumberFieldText(stored.sd, m_decimalSeparator) ||
           m_u->text() != NumberFieldText(stored.u, m_decimalSeparator) ||
           m_dataWyd->text() != DateFieldText(stored.data_wyd) ||
           m_dataWazn->text() != DateFieldText(stored.data_wazn) ||
           m_atest->text() != stored.atest || m_certyf->isChecked() != stored.certyf;
}

// Needs m_current to be a valid index. Starting from the stored record keeps its id and whatever
// has no field here. Only the copy is written to, so a refused number or date leaves m_standards
// as it was.
std::optional<StandardRecord> StandardsPage::readFields() {
    StandardRecord edited = m_standards[static_cast<std::size_t>(m_current)];
    edited.symbol = m_symbol->text();
    edited.firma = m_firma->text();
    edited.atest = m_atest->text();
    edited.certyf = m_certyf->isChecked();
    if (!ReadNumberFields({{m_wartosc, &edited.wartosc}, {m_sd, &edited.sd}, {m_u, &edited.u}},
                          m_decimalSeparator, m_prompt))
        return std::nullopt;
    const std::pair<QLineEdit*, QDate*> dates[] = {{m_dataWyd, &edited.data_wyd},
                                                   {m_dataWazn, &edited.data_wazn}};
    // Stops at the first date that cannot be read and puts the focus there, so the user corrects
    // one field at a time.
    for (const auto& [edit, value] : dates) {
        const auto read = ReadDateField(edit->text());
        if (!read) {
            m_prompt.warning(QStringLiteral("Błędna wartość"),
                             QStringLiteral("To nie jest data w postaci RRRR-MM-DD: ") +
                                 edit->text());
            edit->setFocus();
            return std::nullopt;
        }
        *value = *read;
    }
    return edited;
}

// Parsing comes first, so nothing is sent to the store unless all the fields could be read. If the
// store refuses, the copy in memory stays old and fieldsChanged still reports the edits.
bool StandardsPage::saveFields() {
    const std::optional<StandardRecord> edited = readFields();
    if (!edited || !RunGuarded(m_prompt, [&] { m_store.updateStandard(*edited); }))
        return false;
    m_standards[static_cast<std::size_t>(m_current)] = *edited;
    m_list->item(m_current)->setText(edited->symbol);
    return true;
}

// The store returns the new record's id, and m_firma is the field where editing of it begins.
void StandardsPage::addStandard() {
    addRecord([this](int substance) { return m_store.addStandard(substance); }, m_firma);
}

// The question names the stored firm and symbol, not texts still being edited. Unsaved edits are
// dropped when the deletion succeeds, because reload fills the fields again.
void StandardsPage::deleteStandard() {
    if (m_current < 0)
        return;
    const StandardRecord& standard = m_standards[static_cast<std::size_t>(m_current)];
    const QString question = QStringLiteral("Usunąć wzorzec: ") + standard.firma +
                             QLatin1Char(' ') + standard.symbol +
                             QStringLiteral("\n dla wskaźnika: ") + m_substance.nazwa;
    if (!m_prompt.askYesNo(QStringLiteral("Potwierdzenie"), question))
        return;
    const int id = standard.id;
    // After a deletion -1 is passed as an id that matches no standard, which selects the first
    // remaining one. On failure the list and fields stay untouched.
    if (RunGuarded(m_prompt, [&] { m_store.deleteStandard(id); }))
        reload(-1);
}

} // namespace lomira
