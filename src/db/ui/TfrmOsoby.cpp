/*
 * Shows the persons in a table and lets the user add, edit and delete them and set the security
 * options. Each change goes to the store first, then reload() reads the persons back into m_rows
 * and rebuilds the table, so table row n stands for m_rows[n]. The shared persons list is not
 * touched by these changes: it gets the new options in saveOptions() and the new persons in
 * done(). Database failures are caught in each method and shown, and the window stays usable.
 */
#include "db/ui/TfrmOsoby.h"

#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/persons/PersonsStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kNotSaved = QStringLiteral("Nie można zapisać danych osoby");

} // namespace

// The store, the persons list and the prompt are held by reference and must outlive the window.
// The editor is a callback, so this class does not depend on a particular editing dialog.
TfrmOsoby::TfrmOsoby(PersonsStore& store, TListaOsob& persons, Prompt& prompt, PersonEditor editor,
                     QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_persons(persons)
    , m_prompt(prompt)
    , m_editor(std::move(editor))
    , m_list(new QTableWidget(0, 4, this))
    , m_login(new QCheckBox(QStringLiteral("Logowanie do programu"), this))
    , m_lockOthers(
          new QCheckBox(QStringLiteral("Blokowanie danych utworzonych przez inną osobę"), this))
    , m_ownName(new QCheckBox(
          QStringLiteral("Zalogowana osoba tworzy karty tylko pod swoim nazwiskiem"), this)) {
    setWindowTitle(QStringLiteral("Edycja listy osób obsługujących program"));
    resize(720, 480);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Login"), QStringLiteral("Imię"),
                                       QStringLiteral("Nazwisko"), QStringLiteral("Stanowisko")});
    // Cells are read-only because edits typed into them would not reach the store; changes go
    // through editPerson().
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this] { editPerson(); });

    auto* buttons = new QHBoxLayout;
    // The captions are plain UTF-8 bytes, hence fromUtf8() below; the letter ń would be garbled by
    // a Latin-1 conversion.
    const std::pair<const char*, void (TfrmOsoby::*)()> actions[] = {
        {"Dodaj", &TfrmOsoby::addPerson},
        {"Edytuj", &TfrmOsoby::editPerson},
        {"Usuń", &TfrmOsoby::deletePerson}};
    for (const auto& [caption, action] : actions) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    // Closing by this button ends in done(), as rejecting the dialog does, so the persons list is
    // rebuilt either way.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);

    auto* security = new QGroupBox(QStringLiteral("Zabezpieczenia"), this);
    auto* securityLayout = new QVBoxLayout(security);
    const SecurityOptions& options = m_persons.options();
    m_login->setChecked(options.logowanie_wymagane);
    m_lockOthers->setChecked(options.blokada_cudzych);
    m_ownName->setChecked(options.tylko_swoje);
    for (QCheckBox* box : {m_login, m_lockOthers, m_ownName})
        securityLayout->addWidget(box);
    // The two dependent options are only greyed out, not unticked. With login off and the lock
    // ticked, saveOptions() still stores the lock as on, and it is there again when login is
    // switched back on.
    auto enableDependents = [this](bool on) {
        m_lockOthers->setEnabled(on);
        m_ownName->setEnabled(on);
    };
    connect(m_login, &QCheckBox::toggled, this, enableDependents);
    // Called once by hand, because the boxes were set before the signal was connected, and setting
    // an unticked box to false emits nothing.
    enableDependents(m_login->isChecked());
    auto* save = new QPushButton(QStringLiteral("Zapisz"), security);
    save->setToolTip(QStringLiteral("Zapisz opcje logowania i blokowania"));
    connect(save, &QPushButton::clicked, this, &TfrmOsoby::saveOptions);
    securityLayout->addWidget(save, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->addWidget(security);
    reload(0);
}

void TfrmOsoby::showDatabaseError(const QString& message) {
    m_prompt.error(QStringLiteral("Błąd"), message);
}

// Selects the person with selectId if present. Callers pass 0 when they have no particular person
// to select.
void TfrmOsoby::reload(int selectId) {
    try {
        m_rows = m_store.loadPersons();
    } catch (const DatabaseError& error) {
        // Rows from an earlier read are dropped, so that a failed read shows an empty table and no
        // action can work on stale persons.
        m_rows.clear();
        showDatabaseError(error.message());
    }
    m_list->setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        const TDaneOsoby& person = m_rows[static_cast<std::size_t>(row)];
        // A person without login data gets an empty login cell; editPerson() refuses such a
        // record.
        const QString cells[] = {person.hasLoginData ? person.login : QString(), person.imie,
                                 person.nazwisko, person.stanowisko};
        for (int column = 0; column < 4; ++column)
            m_list->setItem(row, column, new QTableWidgetItem(cells[column]));
        if (person.id == selectId)
            m_list->selectRow(row);
    }
    // The first row is only a fallback for when no row is current, so it does not override the
    // selection made in the loop.
    if (m_list->currentRow() < 0 && !m_rows.empty())
        m_list->selectRow(0);
}

// Returns nullptr when no row is current. The pointer leads into m_rows and is invalid after the
// next reload(), so callers copy what they need later. The direct indexing holds only while the
// table is not sorted by itself.
const TDaneOsoby* TfrmOsoby::currentPerson() const {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

void TfrmOsoby::addPerson() {
    const std::optional<PersonEdit> person = m_editor(PersonEdit{}, false);
    if (!person)
        return;
    // Stays 0 when the store refuses the person or fails, so reload() then has no new person to
    // look for.
    int id = 0;
    try {
        const Result<int> added = m_store.addPerson(*person);
        if (added)
            id = *added;
        else
            m_prompt.warning(kNotSaved, added.error());
    } catch (const DatabaseError& error) {
        showDatabaseError(error.message());
    }
    reload(id);
}

void TfrmOsoby::editPerson() {
    const TDaneOsoby* current = currentPerson();
    if (!current)
        return;
    if (!current->hasLoginData) {
        m_prompt.warning(QStringLiteral("Błęddny rekord"),
                         QStringLiteral("Należy usunąć ten rekord"));
        return;
    }
    // Copied now because reload() replaces m_rows, which current points into.
    const int id = current->id;
    // The editor gets no password, only the information whether a hash is stored.
    const std::optional<PersonEdit> person =
        m_editor(PersonEdit{current->imie, current->nazwisko, current->stanowisko, current->login,
                            current->uprawnienia, std::nullopt},
                 !current->passwordHash.isEmpty());
    if (!person)
        return;
    try {
        if (const Status updated = m_store.updatePerson(id, *person); !updated)
            m_prompt.warning(kNotSaved, updated.error());
    } catch (const DatabaseError& error) {
        showDatabaseError(error.message());
    }
    // Runs after a refusal or failure as well, so the table shows what the store really holds.
    reload(id);
}

void TfrmOsoby::deletePerson() {
    const TDaneOsoby* current = currentPerson();
    if (!current)
        return;
    // A full copy, so the id and the name used in the messages do not depend on m_rows.
    const TDaneOsoby person = *current;
    const QString name = person.imie + QLatin1Char(' ') + person.nazwisko;
    const QString notDeleted = QStringLiteral("Nie można usunąć danych tej osoby");
    try {
        // Studies are counted before the question is asked: a person with 3 studies gets the
        // warning and no confirmation, while one with 0 goes on to it.
        if (const int studies = m_store.countStudies(person.id); studies > 0) {
            m_prompt.warning(notDeleted, PersonTakesPartInStudies(name, studies));
            return;
        }
        if (!m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                               QStringLiteral("Napewno chcesz usunąć: ") + name))
            return;
        if (const Status deleted = m_store.deletePerson(person.id); !deleted)
            m_prompt.warning(notDeleted, deleted.error());
    } catch (const DatabaseError& error) {
        showDatabaseError(error.message());
    }
    reload(0);
}

void TfrmOsoby::saveOptions() {
    // The check uses a temporary list made from m_rows, because m_persons is refreshed only in
    // done(). An administrator given a password in this window therefore counts at once.
    TListaOsob current;
    current.setPersons(m_rows);
    if (m_login->isChecked() && !current.hasAdministratorWithPassword()) {
        m_prompt.warning(
            QStringLiteral("Nie można włączyć logowania"),
            QStringLiteral("Najpierw należy nadać hasło co najmniej jednemu administratorowi, "
                           "inaczej nikt nie mógłby się zalogować."));
        return;
    }
    const SecurityOptions options{m_login->isChecked(), m_lockOthers->isChecked(),
                                  m_ownName->isChecked()};
    try {
        // Stored before being applied in memory: if the store throws, the program keeps working
        // with the previous options.
        m_store.saveSecurityOptions(options);
        m_persons.setOptions(options);
    } catch (const DatabaseError& error) {
        showDatabaseError(error.message());
    }
}

// accept() and reject() both end here. If loading throws, setPersons() is not reached, so the
// program keeps its previous list, and the window closes all the same.
void TfrmOsoby::done(int result) {
    try {
        m_persons.setPersons(m_store.loadPersons());
    } catch (const DatabaseError& error) {
        showDatabaseError(error.message());
    }
    QDialog::done(result);
}

} // namespace lomira
