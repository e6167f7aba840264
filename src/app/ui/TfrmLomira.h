#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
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

    AppContext& m_context;
    std::function<void()> m_firstShown;
    QMenu* m_styleMenu = nullptr;
    QAction* m_dixonReport = nullptr;
    bool m_shownOnce = false;
};

// The style used when the stored one is missing or no longer available.
QString defaultStyleName();

} // namespace lomira
