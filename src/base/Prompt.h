#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace lomira {

enum class MessageIcon { Information, Warning, Error, Question, None };

// Every message, question and file dialog that logic needs goes through this
// interface: the desktop program shows real dialogs, tests answer from a script.
class Prompt {
public:
    virtual ~Prompt() = default;

    virtual void showMessage(MessageIcon icon, const QString& caption, const QString& text) = 0;
    // A Yes/No question with the question icon; true means "Tak".
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // The same question with "Nie" as the default button, for answers that
    // destroy data and must not be given by a stray Enter.
    virtual bool askYesNoDefaultNo(const QString& caption, const QString& text) = 0;
    // A line of text; nullopt when the user cancels.
    virtual std::optional<QString> askText(const QString& caption, const QString& label,
                                           const QString& initial) = 0;
    // One item of a list; nullopt when the user cancels.
    virtual std::optional<int> chooseItem(const QString& caption, const QString& label,
                                          const QStringList& items, int current) = 0;
    // The filter uses the program's "Opis|*.ext|Opis2|*.ext2" form.
    virtual std::optional<QString> chooseOpenFile(const QString& caption, const QString& path,
                                                  const QString& filter) = 0;
    virtual std::optional<QString> chooseSaveFile(const QString& caption, const QString& path,
                                                  const QString& filter,
                                                  const QString& defaultExtension) = 0;
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& path) = 0;

    void information(const QString& text) {
        showMessage(MessageIcon::Information, QStringLiteral("Informacja"), text);
    }
    void error(const QString& caption, const QString& text) {
        showMessage(MessageIcon::Error, caption, text);
    }
    void warning(const QString& caption, const QString& text) {
        showMessage(MessageIcon::Warning, caption, text);
    }
    // Told once by the action whose settings could not be written to `settingsFile`.
    void settingsNotWritten(const QString& settingsFile) {
        error(QStringLiteral("Błąd zapisu ustawień"),
              QStringLiteral("Nie można zapisać pliku %1").arg(settingsFile));
    }
};

} // namespace lomira
