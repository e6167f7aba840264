#include "app/ui/TfrmLomira.h"

#include "app/base/IniFile.h"
#include "app/base/StartupSettings.h"
#include "app/core/AppContext.h"
#include "app/core/DatabaseLocationEditor.h"
#include "app/ui/DatabaseLocationDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStyleFactory>

namespace lomira {

namespace {

const QString kStyleSection = QStringLiteral("STYL");
const QString kStyleKey = QStringLiteral("OKNA");

QString withoutAccelerators(QString name) { return name.remove(QLatin1Char('&')); }

bool sameStyle(const QString& a, const QString& b) {
    return withoutAccelerators(a).compare(withoutAccelerators(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString defaultStyleName() { return QStringLiteral("Fusion"); }

TfrmLomira::TfrmLomira(AppContext& context, std::function<void(int)> progress,
                       std::function<void()> firstShown, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_firstShown(std::move(firstShown)) {
    setWindowTitle(QStringLiteral("\"LOMIRA c/s\""));
    resize(1000, 680);
    progress(10);
    const StartupSettings settings = ReadStartupSettings(IniFile(m_context.userSettingsFile()));
    buildMenus();
    m_dixonReport->setChecked(settings.showDixonReport);
    buildStyleMenu(settings.windowStyle);
    progress(20);
}

void TfrmLomira::buildMenus() {
    QMenu* files = menuBar()->addMenu(QStringLiteral("&Pliki"));
    QAction* quit = files->addAction(QStringLiteral("&Koniec"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Opcje"));
    QAction* location = options->addAction(QStringLiteral("Lokalizacja bazy danych"));
    connect(location, &QAction::triggered, this, &TfrmLomira::editDatabaseLocation);
    m_dixonReport = options->addAction(QStringLiteral("Wyświetlać raport z testu Dixona"));
    m_dixonReport->setCheckable(true);

    m_styleMenu = menuBar()->addMenu(QStringLiteral("Styl okna"));
}

void TfrmLomira::buildStyleMenu(const QString& storedStyle) {
    auto* group = new QActionGroup(this);
    QStringList names;
    for (const QString& name : QStyleFactory::keys()) {
        if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return sameStyle(n, name); }))
            names << name;
    }
    for (const QString& name : names) {
        QAction* item = m_styleMenu->addAction(name);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] { chooseStyle(name); });
    }
    const bool available = std::any_of(names.begin(), names.end(),
                                       [&](const QString& n) { return sameStyle(n, storedStyle); });
    applyStyle(!storedStyle.isEmpty() && available ? storedStyle : defaultStyleName());
}

void TfrmLomira::applyStyle(const QString& name) {
    QApplication::setStyle(QStyleFactory::create(withoutAccelerators(name)));
    for (QAction* item : m_styleMenu->actions())
        item->setChecked(sameStyle(item->text(), name));
}

void TfrmLomira::chooseStyle(const QString& name) {
    applyStyle(name);
    IniFile(m_context.userSettingsFile()).writeString(kStyleSection, kStyleKey, withoutAccelerators(name));
}

void TfrmLomira::editDatabaseLocation() {
    Prompt& prompt = m_context.prompt();
    DatabaseLocationEditor editor(m_context.folders(), prompt,
                                  [&prompt](const QString& title, const QString& filter,
                                            const QString& extension, const QString& path) {
                                      return EditDatabaseLocation(prompt, title, filter, extension, path);
                                  });
    editor.editCurrentLocation();
}

void TfrmLomira::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_firstShown)
        m_firstShown();
}

void TfrmLomira::closeEvent(QCloseEvent* event) {
    IniFile(m_context.userSettingsFile())
        .writeBool(QStringLiteral("DIXON"), QStringLiteral("POKAZAC_RAPORT"), m_dixonReport->isChecked());
    event->accept();
}

} // namespace lomira
