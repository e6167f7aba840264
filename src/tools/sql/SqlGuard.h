#pragma once

#include <QString>
#include <optional>

namespace lomira {

// The words of statements that change the database. A query is refused when
// any line holds one anywhere, also inside a text or a longer name: the check
// is blunt on purpose, the console is for reading.
// Gives the word to name: the one found in the last line holding any, the
// first of the list within that line.
std::optional<QString> BlockedWord(const QString& text);

// What in a query would outlast the rollback of the console's transaction:
// a generator moved (GEN_ID with a step other than 0, NEXT VALUE FOR, SET
// GENERATOR), an autonomous transaction, a COMMIT, or EXECUTE STATEMENT, whose
// text is only put together when it runs and so escapes every check here.
// Gives the construct to name, as the user would spell it.
std::optional<QString> LastingEffect(const QString& text);

// Why a query may not run, as the message the user sees; nothing when it may.
std::optional<QString> QueryRefusal(const QString& text);

} // namespace lomira
