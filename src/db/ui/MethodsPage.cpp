/*
 * Edits the methods of one substance: a table for choosing, fields for the chosen record, and
 * buttons to add, delete or set the default. m_methods mirrors the table row by row, and m_current
 * indexes both. RecordPage drives the moves and saves through the overrides here: fieldsChanged
 * compares the fields with m_methods, saveFields writes them to the store, and showCurrent fills
 * them again. Adding, deleting and changing the default end in reload, which reads the records
 * anew and overwrites whatever the fields hold.
 */
#include "db/ui/MethodsPage.h"

#include "db/substances/SubstancesStore.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kDefaultMark = QStringLiteral("✓");

// Every outcome other than HasStudies gets the text about the last remaining method, so call this
// only after allowed() has returned false. refusalCaption splits the cases the same way.
QString refusalText(const Deletion& deletion) {
    if (deletion.outcome == Deletion::Outcome::HasStudies)
        return QStringLiteral("zapisano dla tej metodyki %1 badań").arg(deletion.studies);
    return QStringLiteral("Nie można usunąć tej metodyki,\n"
                          "dla każdego wskaźnika musi być zdefiniowana co najmniej jedna metodyka");
}

QString refusalCaption(const Deletion& deletion) {
    return deletion.outcome == Deletion::Outcome::HasStudies
               ? QStringLiteral("Nie można usunąć tej metodyki")
               : QStringLiteral("Operacja niedostępna");
}

} // namespace

MethodsPage::MethodsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                         QWidget* parent)
    : RecordPage(store, prompt, decimalSeparator, parent) {
    m_list = new QTableWidget(0, 2, this);
    m_list->setObjectName(QStringLiteral("MetodykiDbg"));
    m_list->setHorizontalHeaderLabels({QStringLiteral("Metoda"), QString()});
    m_list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // The narrow second column has no heading and only carries the default mark.
    m_list->setColumnWidth(1, 24);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_list, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                // Only a move away from the row the page shows counts. Going from row 1 to row 3
                // gives previous 1, equal to m_current, and selectRow(3) runs; stepping between
                // the two columns of row 1 gives row 1 again and is ignored.
                if (row != m_current && previous == m_current)
                    selectRow(row);
            });

    m_metoda = NamedLineEdit("MetodaEdit", 250, this);
    m_metoda->setToolTip(QStringLiteral("Wpisz nazwę metodyki"));
    m_aparatura = NamedLineEdit("AparaturaEdit", 250, this);
    m_nazwaY = NamedLineEdit("NazwaYEdit", 120, this);
    m_jednY = NamedLineEdit("JednYEdit", 40, this);
    m_uwagi = new QPlainTextEdit(this);
    m_uwagi->setObjectName(QStringLiteral("UwagiEdit"));
    m_log = new QCheckBox(QStringLiteral("log(c)"), this);
    m_log->setToolTip(QStringLiteral("Zależność absorbancji od logarytmu stężenia"));
    m_extra = new QCheckBox(QStringLiteral("Informacje uzupełniające"), this);

    m_extraFields = new QWidget(this);
    m_wykrywaln = NamedLineEdit("WykrywalnEdit", 30, m_extraFields);
    m_oznaczaln = NamedLineEdit("OznaczalnEdit", 30, m_extraFields);
    m_zakres10 = NamedLineEdit("Zakres10Edit", 30, m_extraFields);
    m_zakres90 = NamedLineEdit("Zakres90Edit", 30, m_extraFields);
    auto* extraForm = new QFormLayout(m_extraFields);
    extraForm->setContentsMargins(0, 0, 0, 0);
    extraForm->addRow(QStringLiteral("Wykrywalność"), m_wykrywaln);
    extraForm->addRow(QStringLiteral("Granica ozn. ilościowego"), m_oznaczaln);
    extraForm->addRow(QStringLiteral("10 % zakresu "), m_zakres10);
    extraForm->addRow(QStringLiteral("90 % zakresu analitycznego"), m_zakres90);
    m_extraFields->hide();
    // The check box only shows or hides these fields. While hidden they are still filled, compared
    // and saved with the rest, so hiding them does not clear their values.
    connect(m_extra, &QCheckBox::toggled, m_extraFields, &QWidget::setVisible);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Metoda"), m_metoda);
    form->addRow(QStringLiteral("Aparatura"), m_aparatura);
    form->addRow(QStringLiteral("Mierzona wielkość"), m_nazwaY);
    form->addRow(QStringLiteral("Jedn miary"), m_jednY);
    form->addRow(QStringLiteral("Opis, uwagi"), m_uwagi);
    form->addRow(m_log);
    form->addRow(m_extra);
    form->addRow(m_extraFields);

    auto* add = new QPushButton(QStringLiteral("Dodaj"), this);
    auto* remove = new QPushButton(QStringLiteral("Usuń"), this);
    auto* makeDefaultButton = new QPushButton(QStringLiteral("&Domyślna"), this);
    makeDefaultButton->setToolTip(QStringLiteral("Ustaw tę metodę jako domyślna"));
    connect(add, &QPushButton::clicked, this, &MethodsPage::addMethod);
    connect(remove, &QPushButton::clicked, this, &MethodsPage::deleteMethod);
    connect(makeDefaultButton, &QPushButton::clicked, this, &MethodsPage::makeDefault);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(makeDefaultButton);
    buttons->addStretch();
    buttons->addWidget(makeNavigator(NavigatorBar::WithFirstAndLast));

    LayOutListAndFields(*this, m_list, form, 2, buttons);
}

// 0 stands for no current method; deleteMethod and makeDefault stop on it before they touch the
// store.
int MethodsPage::currentMethodId() const {
    if (m_current < 0 || m_current >= static_cast<int>(m_methods.size()))
        return 0;
    return m_methods[static_cast<std::size_t>(m_current)].id;
}

void MethodsPage::reload(int selectId) {
    m_methods = readRecords([this](int substance) { return m_store.readMethods(substance); });
    // Changing the rows would otherwise emit currentCellChanged, and its handler could call
    // selectRow while the fields still show the old method, comparing them with the new records
    // and saving them into the wrong one.
    const QSignalBlocker blocker(m_list);
    m_list->setRowCount(static_cast<int>(m_methods.size()));
    // The first row is the fallback when selectId is not found, as with the -1 that setSubstance
    // passes; an empty list gives -1.
    m_current = m_methods.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_methods.size(); ++i) {
        const int row = static_cast<int>(i);
        m_list->setItem(row, 0, new QTableWidgetItem(m_methods[i].metoda.trimmed()));
        // A sole method gets no mark, even when its id is the stored default.
        const bool isDefault = m_methods.size() > 1 && m_methods[i].id == m_substance.id_metody;
        m_list->setItem(row, 1, new QTableWidgetItem(isDefault ? kDefaultMark : QString()));
        if (m_methods[i].id == selectId)
            m_current = row;
    }
    m_list->setCurrentCell(m_current, 0);
    showCurrent();
}

int MethodsPage::recordCount() const {
    return static_cast<int>(m_methods.size());
}

// Moves only the table's highlight. The blocker keeps the change from coming back through
// currentCellChanged into selectRow, which calls this method.
void MethodsPage::setListRow(int row) {
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentCell(row, 0);
}

void MethodsPage::showCurrent() {
    // With no current method a blank record is shown, which empties the fields left from the
    // previous one.
    const MethodRecord shown =
        m_current >= 0 ? m_methods[static_cast<std::size_t>(m_current)] : MethodRecord{};
    m_metoda->setText(shown.metoda);
    m_aparatura->setText(shown.aparatura);
    m_nazwaY->setText(shown.nazwa_y);
    m_jednY->setText(shown.jedn_y);
    m_uwagi->setPlainText(shown.uwagi);
    m_log->setChecked(shown.log);
    m_wykrywaln->setText(NumberFieldText(shown.wykrywaln, m_decimalSeparator));
    m_oznaczaln->setText(NumberFieldText(shown.oznaczaln, m_decimalSeparator));
    m_zakres10->setText(NumberFieldText(shown.zakres10, m_decimalSeparator));
    m_zakres90->setText(NumberFieldText(shown.zakres90, m_decimalSeparator));
    // Depends on the substance, not on the method, so the add button stays usable when the list is
    // empty.
    setEnabled(m_substance.id != 0);
}

std::optional<MethodRecord> MethodsPage::readFields() {
    // Starts from the stored record so that its id and whatever has no field on the page are kept
    // for the update. m_current must be a valid row; postPending ensures this, because
    // fieldsChanged is false for a negative one.
    MethodRecord edited = m_methods[static_cast<std::size_t>(m_current)];
    edited.metoda = m_metoda->text();
    edited.aparatura = m_aparatura->text();
    edited.nazwa_y = m_nazwaY->text();
    edited.jedn_y = m_jednY->text();
    edited.uwagi = m_uwagi->toPlainText();
    edited.log = m_log->isChecked();
    if (!ReadNumberFields({{m_wykrywaln, &edited.wykrywaln},
                           {m_oznaczaln, &edited.oznaczaln},
                           {m_zakres10, &edited.zakres10},
                           {m_zakres90, &edited.zakres90}},
                          m_decimalSeparator, m_prompt))
        return std::nullopt;
    return edited;
}

// Numbers are compared as text, formatted just as showCurrent writes them. An untouched field
// therefore matches exactly, with no rounding to allow for, and text that cannot be read as a
// number still counts as a change, which saveFields then reports. Even an added blank is a change.
bool MethodsPage::fieldsChanged() const {
    if (m_current < 0)
        return false;
    const MethodRecord& stored = m_methods[static_cast<std::size_t>(m_current)];
    return m_metoda->text() != stored.metoda || m_aparatura->text() != stored.aparatura ||
           m_nazwaY->text() != stored.nazwa_y || m_jednY->text() != stored.jedn_y ||
           m_uwagi->toPlainText() != stored.uwagi || m_log->isChecked() != stored.log ||
           m_wykrywaln->text() != NumberFieldText(stored.wykrywaln, m_decimalSeparator) ||
           m_oznaczaln->text() != NumberFieldText(stored.oznaczaln, m_decimalSeparator) ||
           m_zakres10->text() != NumberFieldText(stored.zakres10, m_decimalSeparator) ||
           m_zakres90->text() != NumberFieldText(stored.zakres90, m_decimalSeparator);
}

bool MethodsPage::saveFields() {
    const std::optional<MethodRecord> edited = readFields();
    // The fields are read first, so a bad number stops the save before the store is called.
    if (!edited || !RunGuarded(m_prompt, [&] { m_store.updateMethod(*edited); }))
        return false;
    // Memory and table follow only after the store has accepted the record. After a failure they
    // keep the old values, and the edits still count as pending.
    m_methods[static_cast<std::size_t>(m_current)] = *edited;
    m_list->item(m_current, 0)->setText(edited->metoda.trimmed());
    return true;
}

void MethodsPage::addMethod() {
    addRecord([this](int substance) { return m_store.addMethod(substance); }, m_metoda);
}

void MethodsPage::deleteMethod() {
    const int id = currentMethodId();
    if (id == 0)
        return;
    Deletion check;
    // Asked before the question, so the user does not confirm a deletion that is already known to
    // be refused.
    if (!RunGuarded(m_prompt, [&] { check = m_store.checkMethodDeletion(id, m_substance.id); }))
        return;
    if (!check.allowed()) {
        m_prompt.warning(refusalCaption(check), refusalText(check));
        return;
    }
    // Names the method as stored, not as it may stand edited in the field.
    const QString question = QStringLiteral("Usunąć metodę: ") +
                             m_methods[static_cast<std::size_t>(m_current)].metoda +
                             QStringLiteral("\n dla wskaźnika: ") + m_substance.nazwa;
    if (!m_prompt.askYesNo(QStringLiteral("Potwierdzenie"), question))
        return;
    Deletion done;
    if (!RunGuarded(m_prompt, [&] { done = m_store.deleteMethod(id, m_substance.id); }))
        return;
    // The deletion brings its own outcome, tested again because the first check was made before
    // the user answered.
    if (!done.allowed())
        m_prompt.warning(refusalCaption(done), refusalText(done));
    // After a deletion -1 matches no id and the first row is chosen; after a refusal the same
    // method is selected again. Both ways the fields are refilled and unsaved edits are dropped.
    reload(done.allowed() ? -1 : id);
}

void MethodsPage::makeDefault() {
    const int id = currentMethodId();
    // Pending edits are saved first because the reload below would overwrite them. Saving does not
    // move the current row, so the id taken above still fits.
    if (id == 0 || !postPending())
        return;
    if (!RunGuarded(m_prompt, [&] { m_store.setDefaultMethod(m_substance.id, id); }))
        return;
    // Must come before reload, which compares each id with this value to place the mark. The
    // signal goes out last, when the page already shows the new default.
    m_substance.id_metody = id;
    reload(id);
    Q_EMIT defaultMethodChanged(id);
}

} // namespace lomira
