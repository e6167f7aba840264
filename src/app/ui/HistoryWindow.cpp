/*
 * Shows the history of studies as a table and lets the user pick one to open or, if allowed, to
 * edit. The constructor copies the texts into the table and stores each entry's id in its cells,
 * so the passed list is not needed afterwards. The buttons and a double click all go through
 * choose(), which records the id and the edit flag and then accepts the dialog.
 */
#include "app/ui/HistoryWindow.h"

#include "base/Prompt.h"
#include "model/StudyTypes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

// The order must match the header labels set in the constructor, and there must be at least cCount
// texts, because the fill loop takes one by index for each column.
QStringList cells(const HistoryStudy& study) {
    return {study.entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            StudyTypeNames().value(study.typ),
            study.data.toString(QStringLiteral("yyyy-MM-dd")),
            study.substancja,
            study.symbol,
            study.nazwisko};
}

} // namespace

HistoryWindow::HistoryWindow(const std::vector<HistoryStudy>& studies, Prompt& prompt, bool canEdit,
                             QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Historia otwieranych i wprowadzanych danych"));
    resize(820, 420);
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(static_cast<int>(studies.size()), cCount, this);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Czas"), QStringLiteral("Typ danych"),
                                        QStringLiteral("Data"), QStringLiteral("Substancja"),
                                        QStringLiteral("Symbol"), QStringLiteral("Analityk")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const HistoryStudy& study = studies[static_cast<std::size_t>(row)];
        const QStringList texts = cells(study);
        for (int column = 0; column < cCount; ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            // The id goes into each cell of the row; choose() reads it from column 0.
            item->setData(Qt::UserRole, study.entry.id);
            m_table->setItem(row, column, item);
        }
    }
    // Has to follow the filling, since the widths are measured from the cell contents.
    m_table->resizeColumnsToContents();
    // Preselects the first row, so the buttons work without a click in the table.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 0);
    layout->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    m_open = new QPushButton(QStringLiteral("&Otwórz"), this);
    connect(m_open, &QPushButton::clicked, this, [this] { choose(false); });
    buttons->addWidget(m_open);
    // Without the right to edit the button is not created at all, so later code tests m_editButton
    // before using it.
    if (canEdit) {
        m_editButton = new QPushButton(QStringLiteral("&Edytuj"), this);
        connect(m_editButton, &QPushButton::clicked, this, [this] { choose(true); });
        buttons->addWidget(m_editButton);
    }
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // A double click opens the study without editing, even when the edit button is present.
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { choose(false); });

    const bool any = m_table->rowCount() > 0;
    m_open->setEnabled(any);
    if (m_editButton)
        m_editButton->setEnabled(any);
}

void HistoryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, so the flag limits the notice to the first time. It is
    // set before the message, so a further show event while the message is open does not repeat
    // it.
    if (m_table->rowCount() > 0 || m_toldEmpty)
        return;
    m_toldEmpty = true;
    m_prompt.information(QStringLiteral("Nie ma jeszcze zapisanej historii"));
}

void HistoryWindow::choose(bool edit) {
    // With no current row the index is -1 and item() returns null, so the dialog stays open.
    const QTableWidgetItem* item = m_table->item(m_table->currentRow(), 0);
    if (!item)
        return;
    // The result is stored before accept(), which ends the modal run and returns control to the
    // caller.
    m_chosenId = item->data(Qt::UserRole).toInt();
    m_edit = edit;
    accept();
}

} // namespace lomira
