/*
 * Runs SQL that was typed, loaded or recalled in an editor and shows the rows in a grid. Queries
 * go through otworz, which lets QueryRefusal judge the text before m_session sees it; scripts go
 * through uruchomSkrypt, which needs the session unlocked by udostepnijModyfikowanie. The latest
 * result stays in m_result, and copying, the Excel export and the field viewer work from it and
 * not from the grid. The history is loaded in the constructor, grows with the runs and is saved in
 * the destructor.
 */
#include "tools/ui/TfrmSQL.h"

#include "base/Cp1250.h"
#include "base/Prompt.h"
#include "tools/sql/SqlExamples.h"
#include "tools/sql/SqlGuard.h"
#include "tools/ui/TfrmMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kCaption = QStringLiteral("Zapytania do bazy       ");
const QString kScriptFilter = QStringLiteral("Pliki SQL|*.SQL");

// Seconds with three decimals: 1234567890 ns give 1.235.
QString elapsedText(const QElapsedTimer& timer) {
    return QStringLiteral("Czas wykonania zapytania ") +
           QString::asprintf("%3.3f", static_cast<double>(timer.nsecsElapsed()) / 1e9) +
           QStringLiteral(" sek.");
}

} // namespace

// setup is moved into m_setup, so the session takes the database from the member; m_setup
// therefore has to be declared before m_session in the class.
TfrmSQL::TfrmSQL(SqlConsoleSetup setup, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_prompt(prompt)
    , m_session(prompt, m_setup.database) {
    setWindowTitle(kCaption);
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Skrypt:"), this));
    m_editor = new QPlainTextEdit(this);
    layout->addWidget(m_editor, 1);

    auto* scriptButtons = new QHBoxLayout;
    layout->addLayout(scriptButtons);
    // A null slot makes a button whose click the caller connects itself, for actions that are no
    // plain method of this class.
    const auto add = [this, scriptButtons](const QString& caption, void (TfrmSQL::*slot)()) {
        QPushButton* made = button(caption, slot);
        scriptButtons->addWidget(made);
        return made;
    };
    connect(add(QStringLiteral("Nowy skrypt"), nullptr), &QPushButton::clicked, m_editor,
            &QPlainTextEdit::clear);
    add(QStringLiteral("Otwórz skrypt z dysku"), &TfrmSQL::openScript);
    add(QStringLiteral("Zapisz skrypt"), &TfrmSQL::saveScript);
    add(QStringLiteral("Otwórz"), &TfrmSQL::otworz);
    QPushButton* examples = add(QStringLiteral("Przykłady"), &TfrmSQL::przyklady);
    // Visibility is settled once, here; przyklady reads the folder again at each click and copes
    // with examples that have gone since.
    examples->setVisible(!ReadSqlExamples(m_setup.programFolder).isEmpty());
    m_runScript = add(QStringLiteral("Uruchom skrypt"), &TfrmSQL::uruchomSkrypt);
    m_commit = add(QStringLiteral("COMMIT"), &TfrmSQL::wykonajCommit);
    m_commit->setToolTip(QStringLiteral("wykonaj Commit"));
    m_runScript->setVisible(false);
    m_commit->setVisible(false);
    m_previous = add(QStringLiteral("Poprzedni skrypt"), &TfrmSQL::poprzedni);
    m_next = add(QStringLiteral("Następny skrypt"), &TfrmSQL::nastepny);
    QPushButton* more = add(QStringLiteral("..."), nullptr);
    more->setToolTip(QStringLiteral("Więcej"));
    auto* moreMenu = new QMenu(more);
    moreMenu->addAction(QStringLiteral("Lista tabel"), this, &TfrmSQL::listaTabel);
    moreMenu->addAction(QStringLiteral("Informacje o strukturze tabeli"), this,
                        &TfrmSQL::strukturaTabeli);
    moreMenu->addAction(QStringLiteral("Kopiuj z nazwami pól"), this, [this] { kopiuj(true); });
    more->setMenu(moreMenu);
    m_scriptList = new QCheckBox(QStringLiteral("uruchom listę skryptów"), this);
    scriptButtons->addWidget(m_scriptList);
    m_progress = new QLabel(this);
    scriptButtons->addWidget(m_progress);

    m_resultPanel = new QGroupBox(QStringLiteral("Wynik"), this);
    auto* resultLayout = new QVBoxLayout(m_resultPanel);
    m_grid = new QTableWidget(m_resultPanel);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TfrmSQL::podgladPola);
    resultLayout->addWidget(m_grid);
    auto* resultButtons = new QHBoxLayout;
    resultLayout->addLayout(resultButtons);
    QPushButton* copy = button(QStringLiteral("Kopiuj do schowka"), nullptr);
    connect(copy, &QPushButton::clicked, this, [this] { kopiuj(false); });
    resultButtons->addWidget(copy);
    resultButtons->addWidget(button(QStringLiteral("Zapisz do Excela"), &TfrmSQL::zapiszDoExcela));
    resultButtons->addStretch();
    QPushButton* help = button(QStringLiteral("&Pomoc"), nullptr);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_setup.showHelp)
            m_setup.showHelp(QStringLiteral("konsola_sql.html"));
    });
    resultButtons->addWidget(help);
    layout->addWidget(m_resultPanel, 2);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Udostępnij modyfikowanie bazy"), this,
                       &TfrmSQL::udostepnijModyfikowanie);
        menu.exec(mapToGlobal(at));
    });

    // The history does not depend on the connection: if opening the session fails, the constructor
    // still finishes with the old statements at hand, and m_ready records the failure.
    m_history.load(m_setup.historyFile);
    updateHistoryButtons();
    const Status opened = m_session.open();
    m_ready = opened.ok();
    if (!m_ready)
        m_prompt.error(QStringLiteral("Błąd połączenia z bazą danych"), opened.error());
}

TfrmSQL::~TfrmSQL() {
    // No count is given, so the default of save applies and only the newest 10 statements reach
    // the file.
    m_history.save(m_setup.historyFile);
}

QPushButton* TfrmSQL::button(const QString& caption, void (TfrmSQL::*slot)()) {
    auto* made = new QPushButton(caption, this);
    made->setAutoDefault(false);
    if (slot != nullptr)
        connect(made, &QPushButton::clicked, this, slot);
    return made;
}

void TfrmSQL::setLoadedName(const QString& name) {
    setWindowTitle(kCaption + name);
}

void TfrmSQL::showResult(const SqlResult& result) {
    // A copy is kept since the grid holds only display text; the typed values, the whole binary
    // fields and the column types are found only here.
    m_result = result;
    m_grid->clear();
    // clear() drops items and headers but leaves the size, so both counts are set anew, and the
    // columns must exist before they get labels. Grid row r is result row r; podgladPola relies on
    // that, so sorting the grid would make it open the wrong field.
    m_grid->setColumnCount(static_cast<int>(result.fields.size()));
    m_grid->setRowCount(static_cast<int>(result.rows.size()));
    m_grid->setHorizontalHeaderLabels(result.fields);
    for (int r = 0; r < result.rows.size(); ++r) {
        const QVariantList& row = result.rows.at(r);
        for (int c = 0; c < row.size(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(SqlResult::cellText(row.at(c))));
    }
    m_grid->resizeColumnsToContents();
}

void TfrmSQL::addToHistory() {
    m_history.add(m_editor->toPlainText());
    updateHistoryButtons();
}

void TfrmSQL::updateHistoryButtons() {
    m_previous->setEnabled(m_history.hasPrevious());
    m_next->setEnabled(m_history.hasNext());
}

void TfrmSQL::otworz() {
    QElapsedTimer timer;
    timer.start();
    // The old result goes first, so that a refused or failed query leaves nothing to copy or
    // export under the new text.
    m_resultPanel->setTitle(QString());
    m_result.reset();
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(0);
    const QString text = m_editor->toPlainText();
    // A refused query returns before the history is reached; one that fails in the session is
    // still added below, so it can be recalled and corrected.
    if (const std::optional<QString> refusal = QueryRefusal(text)) {
        m_prompt.warning(QStringLiteral("Niebiezpieczna składnia zapytania"), *refusal);
        return;
    }
    const Result<SqlResult> result = m_session.query(text);
    if (result) {
        showResult(*result);
        // Taken after showResult, so the time shown includes filling the grid.
        QString title = elapsedText(timer);
        if (result->truncated)
            title += QStringLiteral("  (pokazano pierwsze %1 wierszy)").arg(kMaxConsoleRows);
        m_resultPanel->setTitle(title);
    } else {
        m_prompt.error(QStringLiteral("Błąd podczas wykonania zapytania"), result.error());
    }
    addToHistory();
}

void TfrmSQL::uruchomSkrypt() {
    if (!m_session.modifyingUnlocked())
        return;
    QElapsedTimer timer;
    timer.start();
    const bool list = m_scriptList->isChecked();
    const Status ran = m_session.runScript(m_editor->toPlainText(), list, [this, list](int done) {
        if (list) {
            m_progress->setText(QStringLiteral("%1 skrypt").arg(done));
            // Lets the count repaint while the run keeps the window busy. User input stays
            // excluded, so no click can start a second run and no key can change the script in the
            // middle.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    });
    if (!ran) {
        m_prompt.error(QStringLiteral("Błąd podczas wykonania skryptu"), ran.error());
        return;
    }
    // A list run leaves title and history alone. A single script is recorded only when it
    // succeeded, unlike a query in otworz.
    if (!list) {
        m_resultPanel->setTitle(elapsedText(timer));
        addToHistory();
    }
    m_progress->setText(QStringLiteral("OK"));
}

void TfrmSQL::wykonajCommit() {
    if (const Status committed = m_session.commit(); !committed) {
        m_prompt.error(QStringLiteral("COMMIT"), committed.error());
        return;
    }
    m_progress->setText(QStringLiteral("OK"));
}

void TfrmSQL::poprzedni() {
    // Tested first because previous() answers with an empty string at the oldest entry, which
    // would wipe the editor.
    if (m_history.hasPrevious())
        m_editor->setPlainText(m_history.previous());
    updateHistoryButtons();
}

void TfrmSQL::nastepny() {
    if (m_history.hasNext())
        m_editor->setPlainText(m_history.next());
    updateHistoryButtons();
}

void TfrmSQL::przyklady() {
    const QList<SqlExample> examples = ReadSqlExamples(m_setup.programFolder);
    if (examples.isEmpty())
        return;
    QStringList titles;
    for (const SqlExample& example : examples)
        titles << example.title;
    const std::optional<int> chosen =
        m_prompt.chooseItem(QStringLiteral("Wybór przykładu"), QString(), titles, 0);
    if (!chosen || *chosen < 0 || *chosen >= examples.size())
        return;
    m_editor->setPlainText(examples.at(*chosen).text);
    setLoadedName(examples.at(*chosen).title);
}

void TfrmSQL::listaTabel() {
    m_editor->setPlainText(TableListStatement());
}

void TfrmSQL::strukturaTabeli() {
    const std::optional<QString> table =
        m_prompt.askText(QStringLiteral("Informacje o strukturze tabeli"),
                         QStringLiteral("Podaj nazwę tabeli"), QString());
    if (!table || table->trimmed().isEmpty())
        return;
    const Result<SqlResult> fields = m_session.tableStructure(*table);
    if (!fields) {
        m_prompt.error(QStringLiteral("Błąd podczas wykonania zapytania"), fields.error());
        return;
    }
    // Goes through showResult like a query, so the structure can be copied and exported too;
    // editor and history stay as they are.
    showResult(*fields);
    m_resultPanel->setTitle(table->trimmed().toUpper());
}

void TfrmSQL::kopiuj(bool withNames) {
    // With no rows the clipboard keeps its contents, even when the names were asked for.
    if (!m_result || m_result->rows.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(ResultAsText(*m_result, withNames));
}

void TfrmSQL::zapiszDoExcela() {
    // A result without rows passes this test, unlike in kopiuj, and gives a sheet with the names
    // alone.
    if (!m_result) {
        m_prompt.information(QStringLiteral("Zapytanie nie jest aktywne"));
        return;
    }
    const std::optional<QString> path =
        m_prompt.chooseSaveFile(QStringLiteral("Zapisz do Excela"), QString(),
                                QStringLiteral("Pliki xlsx|*.xlsx"), QStringLiteral("xlsx"));
    if (!path)
        return;
    if (const Status saved = SaveResultXlsx(*m_result, *path); !saved)
        m_prompt.error(QStringLiteral("Zapisz do Excela"), saved.error());
}

void TfrmSQL::udostepnijModyfikowanie() {
    if (!m_setup.askPassword || m_setup.persons == nullptr)
        return;
    const std::optional<QString> password = m_setup.askPassword();
    if (!password)
        return;
    if (!m_session.unlockModifying(*m_setup.persons, m_setup.builtIn, *password)) {
        m_prompt.warning(QStringLiteral("Czynność nie będzie wykonana"),
                         QStringLiteral("Błędne hasło"));
        return;
    }
    // The buttons appear only after the session itself has accepted the password; nothing hides
    // them again while the window is open.
    m_runScript->setVisible(true);
    m_commit->setVisible(true);
}

void TfrmSQL::podgladPola(int row, int column) {
    // isBlob answers false for a column out of range, so only the row needs a range test. A double
    // click in any other column does nothing.
    if (!m_result || row < 0 || row >= m_result->rows.size() || !m_result->isBlob(column))
        return;
    const QVariant value = m_result->rows.at(row).value(column);
    TfrmMemo* viewer = nullptr;
    // SqlResult::read has already turned BLOBs holding UTF-8 into strings, so the bytes that
    // arrive here are those that were not UTF-8. Their length is given in bytes, that of a string
    // in characters.
    if (value.typeId() == QMetaType::QByteArray) {
        // Text the old program kept in binary fields is in the database's code page.
        const QByteArray bytes = value.toByteArray();
        viewer = new TfrmMemo(fromCp1250(bytes), bytes.size(), this);
    } else {
        const QString text = value.toString();
        viewer = new TfrmMemo(text, text.size(), this);
    }
    // Several fields may be looked at side by side, while the console stays usable.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    // show() does not wait, so the viewer cannot live on the stack; it is deleted when closed, or
    // at the latest with the console as its parent.
    viewer->show();
}

void TfrmSQL::openScript() {
    const std::optional<QString> path = m_prompt.chooseOpenFile(
        QStringLiteral("Otwórz skrypt z dysku"), m_setup.programFolder, kScriptFilter);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_prompt.error(QStringLiteral("Błąd odczytu pliku"), *path);
        return;
    }
    m_editor->setPlainText(fromUtf8OrCp1250(file.readAll()));
    setLoadedName(QFileInfo(*path).fileName());
}

void TfrmSQL::saveScript() {
    const std::optional<QString> path = m_prompt.chooseSaveFile(
        QStringLiteral("Zapisz skrypt"), m_setup.programFolder, kScriptFilter, QStringLiteral("SQL"));
    if (!path)
        return;
    // QSaveFile replaces the target only at commit(), so a failure before that leaves an existing
    // script as it was. The conditions below run from left to right and stop at the first failure,
    // and the title changes only after all have passed.
    QSaveFile file(*path);
    const QByteArray text = m_editor->toPlainText().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_prompt.error(QStringLiteral("Błąd zapisu pliku"), *path);
        return;
    }
    setLoadedName(QFileInfo(*path).fileName());
}

} // namespace lomira
