#pragma once

#include "db/persons/TListaOsob.h"
#include "tools/sql/SqlConsoleSession.h"
#include "tools/sql/SqlHistory.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace lomira {

class Prompt;

// What the console needs from the program that opens it.
struct SqlConsoleSetup {
    DatabaseSettings database;
    const TListaOsob* persons = nullptr;
    BuiltInAccounts builtIn;
    QString programFolder;
    QString historyFile;
    // Asks the administrator's password (hidden while typed); nullopt when cancelled.
    std::function<std::optional<QString>()> askPassword;
    // Opens a page of the program's help.
    std::function<void(const QString& page)> showHelp;
};

// "Zapytania do bazy": statements typed or loaded into an editor run on the
// console's own connection, the result in a grid, with a history of statements,
// examples, copying and export. Changing the database needs the administrator's
// password again, and whatever is changed is rolled back unless committed.
class TfrmSQL : public QDialog {
    Q_OBJECT

public:
    TfrmSQL(SqlConsoleSetup setup, Prompt& prompt, QWidget* parent = nullptr);
    ~TfrmSQL() override;

    // False when the console's connection could not be opened (the user was told).
    bool isReady() const { return m_ready; }

    QPlainTextEdit* Skrypt() const { return m_editor; }
    QTableWidget* Wynik() const { return m_grid; }
    QGroupBox* WynikPanel() const { return m_resultPanel; }
    QPushButton* UruchomBtn() const { return m_runScript; }
    QPushButton* CommitBtn() const { return m_commit; }
    QPushButton* PoprzedniBtn() const { return m_previous; }
    QPushButton* NastepnyBtn() const { return m_next; }
    QCheckBox* ListaSkryptowCb() const { return m_scriptList; }
    QLabel* PostepLabel() const { return m_progress; }

    void otworz();
    void uruchomSkrypt();
    void wykonajCommit();
    void poprzedni();
    void nastepny();
    void przyklady();
    void listaTabel();
    void strukturaTabeli();
    void kopiuj(bool withNames);
    void zapiszDoExcela();
    void udostepnijModyfikowanie();
    // A double click on a result cell: a memo or binary field in the viewer.
    void podgladPola(int row, int column);

private:
    void showResult(const SqlResult& result);
    void addToHistory();
    void updateHistoryButtons();
    void openScript();
    void saveScript();
    void setLoadedName(const QString& name);
    QPushButton* button(const QString& caption, void (TfrmSQL::*slot)());

    SqlConsoleSetup m_setup;
    Prompt& m_prompt;
    SqlConsoleSession m_session;
    SqlHistory m_history;
    std::optional<SqlResult> m_result;
    bool m_ready = false;
    QPlainTextEdit* m_editor = nullptr;
    QTableWidget* m_grid = nullptr;
    QGroupBox* m_resultPanel = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_runScript = nullptr;
    QPushButton* m_commit = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QCheckBox* m_scriptList = nullptr;
};

} // namespace lomira
