/*
 * Turns a Windows-style flags number into a single call on a Prompt and maps the answer back to a
 * Windows button number. Yes/No has its own prompt call, the sets listed by buttonsOf become a
 * choice list, and whatever is left is a plain message answered with OK. The icon reaches the
 * prompt only in that last case.
 */
#include "base/MessageBox.h"

#include "base/Prompt.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace lomira {

namespace {

// The low four bits hold the button set and the next four the icon: 0x24 splits into kMbYesNo and
// kMbIconQuestion. Higher bits are ignored.
constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0xF0;

MessageIcon iconOf(int flags) {
    switch (flags & kIconMask) {
    case kMbIconError:
        return MessageIcon::Error;
    case kMbIconQuestion:
        return MessageIcon::Question;
    case kMbIconWarning:
        return MessageIcon::Warning;
    case kMbIconInformation:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

using Buttons = std::vector<std::pair<QString, int>>;

Buttons buttonsOf(int buttonSet) {
    switch (buttonSet) {
    case kMbOkCancel:
        return {{QStringLiteral("OK"), kIdOk}, {QStringLiteral("Anuluj"), kIdCancel}};
    case kMbAbortRetryIgnore:
        return {{QStringLiteral("Przerwij"), kIdAbort},
                {QStringLiteral("Ponów"), kIdRetry},
                {QStringLiteral("Ignoruj"), kIdIgnore}};
    case kMbYesNoCancel:
        return {{QStringLiteral("Tak"), kIdYes},
                {QStringLiteral("Nie"), kIdNo},
                {QStringLiteral("Anuluj"), kIdCancel}};
    case kMbRetryCancel:
        return {{QStringLiteral("Ponów"), kIdRetry}, {QStringLiteral("Anuluj"), kIdCancel}};
    // An empty list tells ShowMessageBox to show a plain message, which covers kMbOk and unknown
    // sets.
    default:
        return {};
    }
}

} // namespace

int ShowMessageBox(Prompt& prompt, const QString& caption, const QString& text, int flags) {
    const int buttonSet = flags & kButtonMask;
    if (buttonSet == kMbYesNo)
        return prompt.askYesNo(caption, text) ? kIdYes : kIdNo;
    const Buttons buttons = buttonsOf(buttonSet);
    if (buttons.empty()) {
        prompt.showMessage(iconOf(flags), caption, text);
        return kIdOk;
    }
    QStringList captions;
    for (const auto& button : buttons)
        captions << button.first;
    const std::optional<int> chosen = prompt.chooseItem(caption, text, captions, 0);
    if (chosen && *chosen >= 0 && *chosen < static_cast<int>(buttons.size()))
        return buttons[static_cast<std::size_t>(*chosen)].second;
    // Reached when the choice was cancelled or out of range, so the order in buttonsOf matters:
    // Abort/Retry/Ignore ends here with kIdIgnore.
    return buttons.back().second;
}

} // namespace lomira
