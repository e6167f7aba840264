/*
 * Lists saved curves in a read-only table and hands back the one the user picks. Table row r shows
 * m_curves[r] and the table is not sortable, so chosen() gets from the row to the curve by index
 * alone. The caller runs the dialog and asks for chosen() after it was accepted.
 */
#include "app/entry/ui/TfrmImportAB.h"

#include "base/NumberFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

// The table takes its row count from m_curves, which works because m_curves is declared before
// m_table and so is filled first. The curves parameter is empty after the move; the body must use
// the member.
TfrmImportAB::TfrmImportAB(const QString& substance, std::vector<SavedCurve> curves,
                           QChar decimalSeparator, QWidget* parent)
    : QDialog(parent)
    , m_curves(std::move(curves))
    , m_table(new QTableWidget(static_cast<int>(m_curves.size()), 5, this)) {
    setWindowTitle(
        QStringLiteral("Import współczynników prostej (a,b) z zapisanych krzywych kalibracji"));
    resize(640, 400);
    m_table->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Symbol"),
                                        QStringLiteral("Analityk"), QStringLiteral("a"),
                                        QStringLiteral("b")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const SavedCurve& c = m_curves[static_cast<std::size_t>(r)];
        // The values stand in the order of the header labels; a new column needs a change here, in
        // the labels and in the column count.
        const QStringList cells{c.data.toString(QStringLiteral("yyyy-MM-dd")), c.symbol, c.nazwisko,
                                FormatShortest(c.a, decimalSeparator),
                                FormatShortest(c.b, decimalSeparator)};
        for (int col = 0; col < cells.size(); ++col)
            m_table->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    // The first row is current from the start, so Enter alone picks a curve. With no rows the
    // choose button is disabled below.
    if (m_table->rowCount() > 0)
        m_table->selectRow(0);

    auto* choose = new QPushButton(QStringLiteral("&Wybierz"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    choose->setDefault(true);
    choose->setEnabled(m_table->rowCount() > 0);
    connect(choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wskaźnik: ") + substance, this));
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
}

// Returns a copy, which outlives the dialog. It does not look at how the dialog was closed, so the
// caller has to test exec() first. With no current row currentRow() is -1 and the result is empty.
std::optional<SavedCurve> TfrmImportAB::chosen() const {
    const int row = m_table->currentRow();
    if (row < 0 || row >= static_cast<int>(m_curves.size()))
        return std::nullopt;
    return m_curves[static_cast<std::size_t>(row)];
}

} // namespace lomira
