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

} // namespace lomira
