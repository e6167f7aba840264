#pragma once

#include <QString>

namespace lomira {

class AppFolders;
class Prompt;

// Writes the help pages to the "pomoc" folder of the writable data folder and
// opens `page` there in the desktop's browser. `page` is a file name of the
// help, optionally followed by "#" and an anchor of that page, e.g.
// "wprowadzanie_danych.html#liczbowe". Failures are told through the prompt
// under the caption "Błąd otwarcia pomocy".
void ShowHelpPage(Prompt& prompt, const AppFolders& folders, const QString& page);

} // namespace lomira
