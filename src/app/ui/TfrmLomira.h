#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace lomira {

class AppContext;

// The program's main window. It owns the menu bar; the study browser and
// the commands that act on a study are attached to it as they come.
class TfrmLomira : public QMainWindow {
    Q_OBJECT

public:
    // `progress` moves the splash window on; `firstShown` closes it.
    TfrmLomira(AppContext& context, std::function<void(int)> progress,
               std::function<void()> firstShown, QWidget* parent = nullptr);

    QMenu* styleMenu() const { return m_styleMenu; }
    QAction* personsAction() const { return m_personsAction; }
    // Both status panels: the logged-in person and the rights level.
    void showLoggedInPerson();
    QString statusText() const;
    QAction* dixonReportAction() const { return m_dixonReport; }
    // Applies a style by its menu name and remembers it in the user settings.
    void chooseStyle(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStyleMenu(const QString& storedStyle);
    void applyStyle(const QString& name);
    void editDatabaseLocation();
    void editPersons();
    void logInAgain();
    // False (and the user told) when the logged-in person is not an administrator.
    bool administratorOnly();

    AppContext& m_context;
    std::function<void()> m_firstShown;
    QMenu* m_styleMenu = nullptr;
    QAction* m_dixonReport = nullptr;
    QAction* m_personsAction = nullptr;
    QLabel* m_userPanel = nullptr;
    QLabel* m_rightsPanel = nullptr;
    bool m_shownOnce = false;
};

// The style used when the stored one is missing or no longer available.
QString defaultStyleName();

} // namespace lomira
