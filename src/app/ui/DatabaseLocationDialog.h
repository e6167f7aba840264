#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace lomira {

class Prompt;

// Where the database file is: a path (or a server path "host:path") typed or
// chosen, a look at its folder, and a copy of the file under another name.
class DatabaseLocationDialog : public QDialog {
    Q_OBJECT

public:
    DatabaseLocationDialog(Prompt& prompt, const QString& title, const QString& filter,
                           const QString& defaultExtension, const QString& path,
                           QWidget* parent = nullptr);

    QString path() const;
    QPushButton* copyButton() const { return m_copyButton; }

private:
    void browse();
    void showFolder();
    void copyFile();
    void updateCopyButton();

    Prompt& m_prompt;
    QString m_filter;
    QString m_defaultExtension;
    QLineEdit* m_pathEdit;
    QPushButton* m_copyButton;
};

// Shows the dialog; the confirmed path, or nullopt when the user cancels.
std::optional<QString> EditDatabaseLocation(Prompt& prompt, const QString& title,
                                            const QString& filter, const QString& defaultExtension,
                                            const QString& path);

// Only a file on this computer can be copied; a server path names a file elsewhere.
bool isLocalDatabasePath(const QString& path);

} // namespace lomira
