/*
 * Turns each prompt call into a modal Qt dialog that is run to its end before the method returns.
 * The parent is looked up anew for each dialog, since the active window changes between calls, and
 * no state is kept from one call to the next. Choices come back as optionals that are empty when
 * the user cancelled. The message boxes use their own Polish buttons instead of Qt's standard
 * ones, so a question is decided by which button object was clicked.
 */
#include "app/ui/QtPrompt.h"

#include "base/FileFilter.h"
#include "app/ui/PolishDialogTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace lomira {

namespace {

// Without a default branch the compiler can warn when an icon is added and not handled here; None
// ends at NoIcon.
QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Used when the caller gave no caption; for None the title stays empty.
QString defaultCaption(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return dialog_texts::kInformation;
    case MessageIcon::Warning:
        return dialog_texts::kWarning;
    case MessageIcon::Error:
        return dialog_texts::kError;
    case MessageIcon::Question:
        return dialog_texts::kConfirmation;
    case MessageIcon::None:
        break;
    }
    return QString();
}

void polishInputButtons(QInputDialog& dialog) {
    dialog.setOkButtonText(dialog_texts::kOk);
    dialog.setCancelButtonText(dialog_texts::kCancel);
}

} // namespace

// A modal window comes first because it blocks the others: a dialog opened over a blocked window
// could end up behind it.
QWidget* QtPrompt::parentWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // While another program has the focus the dialog still opens over the
    // main window, not in a corner of the screen.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The visibility test passes over a main window that is built but not yet shown, as during
    // startup; the result is then null and the dialog opens without a parent.
    const auto main = std::find_if(windows.begin(), windows.end(), [](QWidget* window) {
        return window->isVisible() && qobject_cast<QMainWindow*>(window);
    });
    return main != windows.end() ? *main : nullptr;
}

void QtPrompt::showMessage(MessageIcon icon, const QString& caption, const QString& text) {
    QMessageBox box(toQtIcon(icon), caption.isEmpty() ? defaultCaption(icon) : caption, text,
                    QMessageBox::NoButton, parentWindow());
    box.addButton(dialog_texts::kOk, QMessageBox::AcceptRole);
    box.exec();
}

bool QtPrompt::ask(const QString& caption, const QString& text, bool yesByDefault) {
    QMessageBox box(QMessageBox::Question,
                    caption.isEmpty() ? dialog_texts::kConfirmation : caption, text,
                    QMessageBox::NoButton, parentWindow());
    QPushButton* yes = box.addButton(dialog_texts::kYes, QMessageBox::YesRole);
    QPushButton* no = box.addButton(dialog_texts::kNo, QMessageBox::NoRole);
    // Enter takes the default button, so a question about something hard to undo should come
    // through askYesNoDefaultNo.
    box.setDefaultButton(yesByDefault ? yes : no);
    box.exec();
    // Esc or closing the box counts as No, because Qt takes the single button with the No role as
    // the escape button.
    return box.clickedButton() == yes;
}

bool QtPrompt::askYesNo(const QString& caption, const QString& text) {
    return ask(caption, text, true);
}

bool QtPrompt::askYesNoDefaultNo(const QString& caption, const QString& text) {
    return ask(caption, text, false);
}

std::optional<QString> QtPrompt::askText(const QString& caption, const QString& label,
                                         const QString& initial) {
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    polishInputButtons(dialog);
    // Confirming an empty field returns an empty string, which differs from the empty optional of
    // a cancelled dialog.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<int> QtPrompt::chooseItem(const QString& caption, const QString& label,
                                        const QStringList& items, int current) {
    QInputDialog dialog(parentWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    // An index out of range, such as -1 or 3 for three items, is ignored and the box stays on its
    // first item.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    polishInputButtons(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog gives back a text, not a position, so the items need distinct texts: with "A",
    // "B", "A" the third choice comes back as 0. A text that is not in the list gives no choice.
    const auto index = items.indexOf(dialog.textValue());
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

std::optional<QString> QtPrompt::chooseOpenFile(const QString& caption, const QString& path,
                                                const QString& filter) {
    const QString chosen =
        QFileDialog::getOpenFileName(parentWindow(), caption, path, toQtFileFilter(filter));
    // Qt reports a cancelled file dialog as an empty path.
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

std::optional<QString> QtPrompt::chooseSaveFile(const QString& caption, const QString& path,
                                                const QString& filter,
                                                const QString& defaultExtension) {
    // A dialog object is used because the static save function takes no default suffix. With the
    // suffix "txt" a typed "raport" becomes "raport.txt".
    QFileDialog dialog(parentWindow(), caption, path, toQtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExtension);
    // A folder only sets where the dialog starts; a file path is also offered as the name.
    if (!path.isEmpty() && !QFileInfo(path).isDir())
        dialog.selectFile(path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPrompt::chooseFolder(const QString& caption, const QString& path) {
    const QString chosen = QFileDialog::getExistingDirectory(parentWindow(), caption, path);
    return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
}

} // namespace lomira
