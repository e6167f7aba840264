#pragma once

#include <QString>

namespace lomira {

class Prompt;

// The Windows message-box flags callers pass to ShowMessageBox: one button set
// plus one icon, e.g. kMbYesNo | kMbIconQuestion.
enum MessageBoxFlag : int {
    kMbOk = 0x00,
    kMbOkCancel = 0x01,
    kMbAbortRetryIgnore = 0x02,
    kMbYesNoCancel = 0x03,
    kMbYesNo = 0x04,
    kMbRetryCancel = 0x05,
    kMbIconError = 0x10,
    kMbIconQuestion = 0x20,
    kMbIconWarning = 0x30,
    kMbIconInformation = 0x40,
};

// The button the user pressed, numbered as Windows numbers them.
enum MessageBoxButton : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
};

// Shows a message box through the prompt and returns the button pressed.
// A plain OK box is a message; Yes/No a question; the other button sets are
// offered as a choice of their Polish button captions (closing the choice
// counts as "Anuluj", or as the last button where there is no "Anuluj").
int ShowMessageBox(Prompt& prompt, const QString& caption, const QString& text, int flags);

} // namespace lomira
