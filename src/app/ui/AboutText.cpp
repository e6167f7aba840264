/*
 * Joins a fixed description to LOMIRA_VERSION, which the build must define as a string literal.
 */
#include "app/ui/AboutText.h"

namespace lomira {

QString AboutText() {
    return QStringLiteral("\"LOMIRA c/s\"\n\nKrzywe wzorcowania i karty kontrolne dla "
                          "laboratoriów analitycznych.\nWersja ") +
           QStringLiteral(LOMIRA_VERSION);
}

} // namespace lomira
