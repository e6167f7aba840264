#include "app/ui/TfrmLomira.h"

#include "app/base/IniFile.h"
#include "app/base/Prompt.h"
#include "app/base/StartupSettings.h"
#include "app/core/AppContext.h"
#include "app/core/DatabaseLocationEditor.h"
#include "app/ui/DatabaseLocationDialog.h"
#include "app/ui/LoginWindows.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleFactory>

namespace lomira {

namespace {

const QString kStyleSection = QStringLiteral("STYL");
const QString kStyleKey = QStringLiteral("OKNA");

QString withoutAccelerators(QString name) {
    return name.remove(QLatin1Char('&'));
}

bool sameStyle(const QString& a, const QString& b) {
    return withoutAccelerators(a).compare(withoutAccelerators(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString defaultStyleName() {
    return QStringLiteral("Fusion");
}

TfrmLomira::TfrmLomira(AppContext& context, std::function<void(int)> progress,
                       std::function<void()> firstShown, QWidget* parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_firstShown(std::move(firstShown)) {
    setWindowTitle(QStringLiteral("\"LOMIRA c/s\""));
    resize(1000, 680);
    progress(10);
    const StartupSettings settings = ReadStartupSettings(IniFile(m_context.userSettingsFile()));
    buildMenus();
    m_dixonReport->setChecked(settings.showDixonReport);
    buildStyleMenu(settings.windowStyle);
    m_userPanel = new QLabel(this);
    m_rightsPanel = new QLabel(this);
    statusBar()->addWidget(m_userPanel, 1);
    statusBar()->addWidget(m_rightsPanel, 1);
    progress(20);
}

void TfrmLomira::buildMenus() {
    QMenu* files = menuBar()->addMenu(QStringLiteral("&Pliki"));
    QAction* quit = files->addAction(QStringLiteral("&Koniec"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Opcje"));
    m_personsAction = options->addAction(QStringLiteral("Osoby, uprawnienia"));
    connect(m_personsAction, &QAction::triggered, this, &TfrmLomira::editPersons);
    QAction* logIn = options->addAction(QStringLiteral("Zaloguj się ponownie"));
    connect(logIn, &QAction::triggered, this, &TfrmLomira::logInAgain);
    options->addSeparator();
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
        if (std::none_of(names.begin(), names.end(),
                         [&](const QString& n) { return sameStyle(n, name); }))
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
    IniFile(m_context.userSettingsFile())
        .writeString(kStyleSection, kStyleKey, withoutAccelerators(name));
}

bool TfrmLomira::administratorOnly() {
    if (m_context.persons().zalogowany_poziom() == RightsLevel::Administrator)
        return true;
    m_context.prompt().warning(QStringLiteral("Nie masz uprawnień do tej operacji"), QString());
    return false;
}

void TfrmLomira::showLoggedInPerson() {
    TListaOsob& persons = m_context.persons();
    m_userPanel->setText(QStringLiteral("Użytkownik: ") +
                         persons.fullName(persons.zalogowany_id()));
    m_rightsPanel->setText(QStringLiteral("uprawnienia: ") + persons.rightsText());
}

QString TfrmLomira::statusText() const {
    return m_userPanel->text() + QLatin1Char('|') + m_rightsPanel->text();
}

void TfrmLomira::editPersons() {
    if (!administratorOnly() || !m_context.dataModule())
        return;
    showPersonsWindow(m_context, this);
    showLoggedInPerson();
}

void TfrmLomira::logInAgain() {
    if (!m_context.persons().options().logowanie_wymagane) {
        m_context.prompt().information(QStringLiteral("Logowanie do programu jest wyłączone"));
        return;
    }
    if (runLoginDialog(m_context, this) != kLoginAccepted) {
        refuseLoginAndQuit(m_context.prompt());
        return;
    }
    showLoggedInPerson();
}

void TfrmLomira::editDatabaseLocation() {
    if (!administratorOnly())
        return;
    Prompt& prompt = m_context.prompt();
    DatabaseLocationEditor editor(m_context.folders(), prompt,
                                  [&prompt](const QString& title, const QString& filter,
                                            const QString& extension, const QString& path) {
                                      return EditDatabaseLocation(prompt, title, filter, extension,
                                                                  path);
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
        .writeBool(QStringLiteral("DIXON"), QStringLiteral("POKAZAC_RAPORT"),
                   m_dixonReport->isChecked());
    event->accept();
}

} // namespace lomira
