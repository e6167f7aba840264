#pragma once

#include "base/Result.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"
#include "tools/sql/SqlResult.h"

#include <functional>

namespace lomira {

class Prompt;
class TListaOsob;
struct BuiltInAccounts;

// The console's own connection to the program's database, with one transaction
// that everything typed runs in. Nothing it does reaches the database unless an
// administrator who typed the password again commits; closing rolls back.
class SqlConsoleSession {
public:
    SqlConsoleSession(Prompt& prompt, DatabaseSettings settings);
    ~SqlConsoleSession();
    SqlConsoleSession(const SqlConsoleSession&) = delete;
    SqlConsoleSession& operator=(const SqlConsoleSession&) = delete;

    Status open();

    // "Otwórz": a reading statement; refused when a line holds a word that
    // changes the database or the text holds something the rollback would not
    // undo (see QueryRefusal). Leading "//" lines are left out.
    Result<SqlResult> query(const QString& editorText);
    // "Informacje o strukturze tabeli": the fields of a table, its name bound.
    Result<SqlResult> tableStructure(const QString& table);

    // "Udostępnij modyfikowanie bazy": the administrator's password again.
    bool unlockModifying(const TListaOsob& persons, const BuiltInAccounts& builtIn,
                         const QString& password);
    bool modifyingUnlocked() const { return m_unlocked; }
    // "Uruchom skrypt": with `list`, each non-blank piece between ";" in turn,
    // `pieceDone` told its number; the first error stops the run. Nothing is
    // committed.
    Status runScript(const QString& text, bool list, const std::function<void(int)>& pieceDone);
    // "COMMIT": what the scripts changed goes to the database.
    Status commit();

private:
    Status refuseLocked() const;

    DatabaseSettings m_settings;
    TDataM m_connection;
    bool m_unlocked = false;
};

// The statement "Lista tabel" puts into the editor.
QString TableListStatement();
// The text without its leading lines that begin with "//".
QString WithoutLeadingComments(const QString& text);

} // namespace lomira
