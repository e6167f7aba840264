#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace lomira {

class AppContext;
class Prompt;

// "Tapeta": the picture file of the main window's wallpaper and whether it is
// stretched rather than tiled.
class WallpaperDialog : public QDialog {
    Q_OBJECT

public:
    WallpaperDialog(const QString& file, bool stretched, QString userSettingsFile, Prompt& prompt,
                    QWidget* parent = nullptr);

    QString file() const;
    bool stretched() const;
    QLineEdit* fileEdit() const { return m_file; }
    QCheckBox* stretchBox() const { return m_stretch; }
    // "...": picks the picture through the file dialog.
    void browse();
    // Stores the choice in the user settings; a file that does not exist or holds no
    // readable picture removes the wallpaper. Settings that cannot be written keep the
    // window open.
    void accept() override;

private:
    QString m_userSettingsFile;
    Prompt& m_prompt;
    QLineEdit* m_file = nullptr;
    QCheckBox* m_stretch = nullptr;
};

// Runs the dialog with the current wallpaper; once it has stored the choice, puts it
// in the context's start-up settings too and gives true.
bool EditWallpaper(AppContext& context, QWidget* parent);

} // namespace lomira
