/*
 * Builds the window that imports many old study files at once, and runs the import. A change of
 * folder or filter refills the table from disk, and a change of marks, substance, method or person
 * leads to updateCounter, which shows the counts and decides whether saving is allowed. zapisz
 * then passes the marked rows one by one to ImportKwFile, under one target taken before the loop.
 * A failed write ends the run and unmarks the rows before it, so that the user can go on from
 * there.
 */
#include "exchange/ui/TfrmImport.h"

#include "base/Prompt.h"
#include "db/persons/TListaOsob.h"
#include "db/substances/TListaWskaznikow.h"
#include "exchange/ImportMatching.h"
#include "exchange/KwFile.h"
#include "exchange/KwImport.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace lomira {

// The data module, study, lists and prompt are kept as references, so they must outlive the
// window.
TfrmImport::TfrmImport(TDataM& dataModule, TLomira& study, const TListaWskaznikow& substances,
                       const TListaOsob& persons, const QString& programFolder, Prompt& prompt,
                       ShowHelp showHelp, QWidget* parent)
    : QDialog(parent)
    , m_dataModule(dataModule)
    , m_study(study)
    , m_substanceList(substances)
    , m_personList(persons)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Import danych z plików KW"));
    resize(700, 560);
    auto* layout = new QVBoxLayout(this);
    auto* where = new QFormLayout;
    layout->addLayout(where);
    m_folder = new QLineEdit(programFolder, this);
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    where->addRow(QStringLiteral("Katalog"), folderRow);
    m_filter = new QLineEdit(QStringLiteral("*"), this);
    where->addRow(QStringLiteral("Filtr do nazw plików  (np. HCl2014* )"), m_filter);

    m_files = new QTableWidget(0, 3, this);
    m_files->setHorizontalHeaderLabels(
        {QStringLiteral("Nazwa pliku"), QStringLiteral("Data"), QStringLiteral("Substancja")});
    m_files->horizontalHeader()->setStretchLastSection(true);
    // Stops the texts from being edited. The check boxes in the first column still work, because
    // they depend on the item's flags.
    m_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_files, 1);
    m_counter = new QLabel(this);
    layout->addWidget(m_counter);
    auto* marks = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("Zaznacz wszystkie"), this);
    auto* none = new QPushButton(QStringLiteral("Wyłącz wszystkie"), this);
    marks->addWidget(all);
    marks->addWidget(none);
    marks->addStretch();
    layout->addLayout(marks);

    layout->addWidget(new QLabel(QStringLiteral("Zapisz z następującymi ustawieniami:"), this));
    auto* store = new QFormLayout;
    layout->addLayout(store);
    m_substances = new QComboBox(this);
    // The position in the box is the substance's number in the list, and substanceChanged and
    // target use it as such. Sorting or filtering the box would store studies under the wrong
    // substance. The persons' box below follows the same rule.
    for (int nr = 0; nr < substances.Count(); ++nr)
        m_substances->addItem(substances.Nazwa(nr));
    store->addRow(QStringLiteral("Substancja, wskaźnik"), m_substances);
    m_methods = new QComboBox(this);
    store->addRow(QStringLiteral("Metodyka"), m_methods);
    m_persons = new QComboBox(this);
    m_persons->addItems(PersonNames(persons));
    store->addRow(QStringLiteral("Analityk"), m_persons);
    m_progress = new QProgressBar(this);
    m_progress->setVisible(false);
    layout->addWidget(m_progress);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    m_save = new QPushButton(QStringLiteral("&Zapisz"), this);
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    auto* help = new QPushButton(QStringLiteral("&Pomoc"), this);
    buttons->addStretch();
    for (QPushButton* b : {m_save, close, help}) {
        // Without this, Enter in the folder or filter field could press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    m_substances->setCurrentIndex(0);
    // Called by hand because the signal is connected on the next line. Connecting after the
    // widgets are built and filled keeps updateCounter from running before the table, the label
    // and the save button exist.
    substanceChanged(0);
    connect(m_substances, &QComboBox::currentIndexChanged, this, &TfrmImport::substanceChanged);
    connect(m_methods, &QComboBox::currentIndexChanged, this, &TfrmImport::updateCounter);
    connect(m_persons, &QComboBox::currentIndexChanged, this, &TfrmImport::updateCounter);
    // Runs at each change of the text, so typing a folder name lists and reads the files again
    // after every character.
    connect(m_folder, &QLineEdit::textChanged, this, &TfrmImport::odswiezListe);
    connect(m_filter, &QLineEdit::textChanged, this, &TfrmImport::odswiezListe);
    // Ticking a file sends itemChanged, which is how the user's marks reach the counter and the
    // save button.
    connect(m_files, &QTableWidget::itemChanged, this, &TfrmImport::updateCounter);
    connect(browse, &QToolButton::clicked, this, [this] {
        if (const std::optional<QString> chosen =
                m_prompt.chooseFolder(QStringLiteral("Katalog"), m_folder->text()))
            m_folder->setText(*chosen);
    });
    connect(all, &QPushButton::clicked, this, [this] { zaznaczWszystkie(true); });
    connect(none, &QPushButton::clicked, this, [this] { zaznaczWszystkie(false); });
    connect(m_save, &QPushButton::clicked, this, &TfrmImport::zapisz);
    // Closes with accept whether or not something was imported; lastStoredId tells the caller if a
    // study was stored.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this,
            [showHelp] { showHelp(QStringLiteral("import_kw.html")); });
    odswiezListe();
}

void TfrmImport::substanceChanged(int substance) {
    // Emptied first, so an unknown substance leaves no methods to choose. target then gives 0 for
    // its ids and saving stays disabled.
    m_methods->clear();
    if (const TSubstan* s = m_substanceList.Substancja(substance)) {
        for (const Tmetoda& method : s->metody)
            m_methods->addItem(method.nazwa);
        m_methods->setCurrentIndex(s->Nr_def_met());
    }
    // Needed although the method box has its own connection: going from one substance without
    // methods to another changes no index there and sends no signal.
    updateCounter();
}

void TfrmImport::odswiezListe() {
    // Filling a cell would send itemChanged and so call updateCounter while later new rows have no
    // item yet, and checkedCount would follow a null pointer.
    const QSignalBlocker quiet(m_files);
    const QStringList paths = ListKwFiles(m_folder->text(), m_filter->text());
    m_files->setRowCount(static_cast<int>(paths.size()));
    for (int row = 0; row < paths.size(); ++row) {
        const QString& path = paths.at(row);
        auto* name = new QTableWidgetItem(QFileInfo(path).fileName());
        // The cell shows the bare file name; zapisz takes the full path from here.
        name->setData(Qt::UserRole, path);
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        // The flag alone draws no box, a state has to be set too. Since the rows get new items, a
        // refresh also drops the earlier marks.
        name->setCheckState(Qt::Unchecked);
        const Result<KwFileSummary> summary = ReadKwSummary(path);
        m_files->setItem(row, 0, name);
        // A file whose summary cannot be read stays in the list with empty date and substance, and
        // can still be marked.
        m_files->setItem(row, 1, new QTableWidgetItem(summary ? summary->date : QString()));
        m_files->setItem(row, 2, new QTableWidgetItem(summary ? summary->substance : QString()));
    }
    updateCounter();
}

void TfrmImport::zaznaczWszystkie(bool checked) {
    {
        // With signals on, each changed row would recount the whole table: 200 files would mean
        // 200 counts of 200 rows. One count after the loop is enough.
        const QSignalBlocker quiet(m_files);
        for (int row = 0; row < m_files->rowCount(); ++row)
            m_files->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    updateCounter();
}

// Relies on an item in the first cell of each row, which odswiezListe puts there.
int TfrmImport::checkedCount() const {
    int count = 0;
    for (int row = 0; row < m_files->rowCount(); ++row)
        count += m_files->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
    return count;
}

void TfrmImport::updateCounter() {
    const int found = m_files->rowCount();
    const int checked = checkedCount();
    QString text = QStringLiteral("Znaleziono %1 %2").arg(found).arg(FilesNoun(found));
    if (checked > 0)
        text += QStringLiteral("   wybrano %1").arg(checked);
    m_counter->setText(text);
    const ImportTarget chosen = target();
    // An id of 0 means nothing usable is chosen, so saving needs at least one mark and all three
    // ids.
    m_save->setEnabled(checked > 0 && chosen.id_substan != 0 && chosen.id_metody != 0 &&
                       chosen.id_osoby != 0);
}

// Turns the current positions of the three boxes into database ids. Without a substance the method
// is not looked up, and both ids are 0.
ImportTarget TfrmImport::target() const {
    const int substance = m_substances->currentIndex();
    const TSubstan* s = m_substanceList.Substancja(substance);
    return {s ? s->id : 0,
            s ? m_substanceList.Id_metody(substance, m_methods->currentIndex()) : 0,
            m_personList.idOfPersonAt(m_persons->currentIndex())};
}

int TfrmImport::zapisz() {
    const int count = checkedCount();
    // Also protects the progress steps below, which divide by this count.
    if (count == 0)
        return 0;
    // A single file is stored without a question; from two on, the user confirms the shared
    // settings.
    if (count > 1 &&
        !m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                           QStringLiteral("Zapisać %1 %2 z ustawieniami:\n wskaźnik: %3\n "
                                          "metodyka: %4\n analityk: %5")
                               .arg(count)
                               .arg(FilesNoun(count), m_substances->currentText(),
                                    m_methods->currentText(), m_persons->currentText())))
        return 0;
    const ImportTarget chosen = target();
    const AskStudyDate askDate = [this](const QString& fileName,
                                        const QString& dateText) -> std::optional<QDate> {
        const std::optional<QString> typed = m_prompt.askText(
            QStringLiteral("Wpisz datę dla pliku: ") + fileName,
            QStringLiteral("Nie można przetworzyć daty: ") + dateText +
                QStringLiteral("\nPodaj datę pomiaru (RRRR-MM-DD)"),
            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        // A cancelled prompt and a text that ReadOldDate cannot read both come back as no date.
        return typed ? ReadOldDate(*typed) : std::nullopt;
    };
    m_progress->setValue(0);
    m_progress->setVisible(true);
    int position = 0;
    int storedCount = 0;
    for (int row = 0; row < m_files->rowCount(); ++row) {
        QTableWidgetItem* item = m_files->item(row, 0);
        if (item->checkState() != Qt::Checked)
            continue;
        // The bar moves twice per file, to the middle before the import and to the end after it.
        // With four files it shows 13, 25, 38, 50 and so on up to 100.
        m_progress->setValue(static_cast<int>(std::lround((position + 0.5) / count * 100)));
        const KwFileImport imported = ImportKwFile(
            m_dataModule, m_study, item->data(Qt::UserRole).toString(), chosen, askDate);
        switch (imported.outcome) {
        case KwFileImport::Outcome::Stored:
            // Updated file by file, so after a broken run it still holds the last study that was
            // stored.
            m_lastStored = imported.id;
            ++storedCount;
            break;
        // An unreadable file is reported and the run goes on. Like a skipped one, it still counts
        // as dealt with, so the bar can reach 100.
        case KwFileImport::Outcome::Unreadable:
            m_prompt.warning(QStringLiteral("Błąd w odczycie pliku ") + item->text(),
                             imported.reason);
            break;
        case KwFileImport::Outcome::Skipped:
            break;
        // Leaves the method at once, so the remaining files are not tried.
        case KwFileImport::Outcome::NotStored:
            stopAfterFailedWrite(row, imported.reason, storedCount);
            return storedCount;
        }
        ++position;
        m_progress->setValue(static_cast<int>(std::lround(double(position) / count * 100)));
    }
    // The marks stay after a full run, so a second click would store the same files again. The
    // button comes back when a mark, a choice or the list changes, through updateCounter.
    m_save->setEnabled(false);
    m_progress->setVisible(false);
    m_prompt.information(
        QStringLiteral("Przeniesiono %1 %2").arg(storedCount).arg(FilesNoun(storedCount)));
    return storedCount;
}

void TfrmImport::stopAfterFailedWrite(int failedRow, const QString& reason, int storedCount) {
    // The files dealt with so far lose their marks, so that saving again once
    // the cause is mended stores the rest without storing the others twice.
    QStringList notStored;
    {
        const QSignalBlocker quiet(m_files);
        for (int row = 0; row < m_files->rowCount(); ++row) {
            QTableWidgetItem* item = m_files->item(row, 0);
            if (item->checkState() != Qt::Checked)
                continue;
            // With rows 0, 2 and 5 marked and a failure at row 2, row 0 loses its mark, while 2
            // and 5 keep theirs and are named in the message.
            if (row < failedRow)
                item->setCheckState(Qt::Unchecked);
            else
                notStored << item->text();
        }
    }
    m_progress->setVisible(false);
    // Stands in for the blocked signals. The failed row is still marked, so the save button
    // remains usable for another try.
    updateCounter();
    // The texts go into one arg call, which replaces the places in a single pass, so a file name
    // containing something like %2 is not taken for a place itself. That is why the count is
    // turned into a string.
    m_prompt.error(QStringLiteral("Nie można zapisać badań"),
                   QStringLiteral("Zapis pliku %1 nie powiódł się:\n%2\n\nImport przerwano. "
                                  "Przeniesiono %3 %4, nie przeniesiono: %5.")
                       .arg(m_files->item(failedRow, 0)->text(), reason,
                            QString::number(storedCount), FilesNoun(storedCount),
                            notStored.join(QStringLiteral(", "))));
}

} // namespace lomira
