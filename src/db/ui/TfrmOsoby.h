#pragma once

#include "db/persons/TListaOsob.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QTableWidget;

namespace lomira {

class PersonsStore;
class Prompt;
struct PersonEdit;

// The persons who work with the program and the security options. Closing
// the window rebuilds the program's persons list.
class TfrmOsoby : public QDialog {
    Q_OBJECT

public:
    // Shows the person editor (`hasPassword`: the person has a stored
    // password); the edited person, or nullopt on cancel.
    using PersonEditor =
        std::function<std::optional<PersonEdit>(const PersonEdit&, bool hasPassword)>;

    TfrmOsoby(PersonsStore& store, TListaOsob& persons, Prompt& prompt, PersonEditor editor,
              QWidget* parent = nullptr);

    QTableWidget* list() const { return m_list; }
    QCheckBox* loginOption() const { return m_login; }
    QCheckBox* lockOption() const { return m_lockOthers; }
    QCheckBox* ownNameOption() const { return m_ownName; }

    void addPerson();
    void editPerson();
    void deletePerson();
    void saveOptions();

    void done(int result) override;

private:
    void reload(int selectId);
    const TDaneOsoby* currentPerson() const;
    void showDatabaseError(const QString& message);

    PersonsStore& m_store;
    TListaOsob& m_persons;
    Prompt& m_prompt;
    PersonEditor m_editor;
    std::vector<TDaneOsoby> m_rows;
    QTableWidget* m_list;
    QCheckBox* m_login;
    QCheckBox* m_lockOthers;
    QCheckBox* m_ownName;
};

} // namespace lomira
