/*
 * Edits the default chart texts, one four-row grid per record, inside tabs named after the study
 * types. The constructor has page() build each grid from the settings in use and register it in
 * m_grids under its record number; napisy() later walks that array to collect the texts. accept()
 * writes them to the user settings file first and changes the running settings after that
 * succeeds, so the two stay in step.
 */
#include "app/ui/TfrmWstepne.h"

#include "app/core/AppContext.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "model/StudyEnums.h"
#include "model/StudyTypes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

// The limit counts characters of a single cell and is applied by the cell editor, not by the grid.
constexpr int kMaxTextLength = 180;

// The row order is shared: page() fills the cells and napisy() reads them back in this same
// sequence, so a change here must be made in both.
const QStringList kRowTitles = {QStringLiteral("Tytuł wykresu I linia"),
                                QStringLiteral("Tytuł wykresu II linia"),
                                QStringLiteral("Tytuł osi X"), QStringLiteral("Tytuł osi Y")};

// Cells take no more than the settings file and the chart titles keep.
class LimitedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        // Set before the view loads the cell's text into the editor, so loaded text is held to the
        // limit as well as typed text.
        editor->setMaxLength(kMaxTextLength);
        return editor;
    }
};

// A cell without an item counts as empty text, as item() returns null for it.
QString cellText(const QTableWidget& grid, int row) {
    const QTableWidgetItem* item = grid.item(row, 0);
    return item ? item->text() : QString();
}

} // namespace

TfrmWstepne::TfrmWstepne(AppContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context) {
    setWindowTitle(
        QStringLiteral("Edycja tekstów przyjmowanych domyślnie przy inicjowaniu danych"));
    auto* tabs = new QTabWidget;
    const QStringList& typeNames = StudyTypeNames();
    for (int typ = DomyslneNapisy::kTyp0; typ < typeNames.size(); ++typ) {
        QWidget* content = nullptr;
        // Two study types draw two charts and need two records. The first chart uses the type's
        // own number, the second an extra record; for cKartaProbPowtorz the inner tabs edit
        // records typ and kRozstep.
        if (typ == cKartaProbPowtorz)
            content = pageOfTwo(QStringLiteral("Wykres średniej"), typ,
                                QStringLiteral("Wykres rozstępu"), DomyslneNapisy::kRozstep);
        else if (typ == cKartaOdzysku)
            content =
                pageOfTwo(QStringLiteral("Wykres Shewharta"), typ,
                          QStringLiteral("Wykres krzywej kalibr."), DomyslneNapisy::kKrzywaOdzysku);
        else
            content = page(typ);
        tabs->addTab(content, typeNames.at(typ));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmWstepne::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmWstepne::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    resize(720, 260);
}

QWidget* TfrmWstepne::page(int rekord) {
    const TNapisyWykresu& texts = m_context.startupSettings().napisy[rekord];
    auto* grid = new QTableWidget(static_cast<int>(kRowTitles.size()), 1);
    grid->setObjectName(QStringLiteral("napisy%1").arg(rekord));
    grid->setVerticalHeaderLabels(kRowTitles);
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of its delegate, so the grid is made its parent to have it
    // deleted along with the grid.
    grid->setItemDelegate(new LimitedTextDelegate(grid));
    const QString values[] = {texts.linia1, texts.linia2, texts.osX, texts.osY};
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setItem(row, 0, new QTableWidgetItem(values[row]));
    // at() throws for a record outside the array, so a study type without a slot here fails at
    // once instead of writing past the end.
    m_grids.at(static_cast<std::size_t>(rekord)) = grid;
    return grid;
}

QWidget* TfrmWstepne::pageOfTwo(const QString& first, int firstRecord, const QString& second,
                                int secondRecord) {
    auto* charts = new QTabWidget;
    charts->addTab(page(firstRecord), first);
    charts->addTab(page(secondRecord), second);
    return charts;
}

QTableWidget* TfrmWstepne::grid(int rekord) const {
    return m_grids.at(static_cast<std::size_t>(rekord));
}

DomyslneNapisy TfrmWstepne::napisy() const {
    // Starting from the settings in use keeps whatever the grids do not cover: the loop replaces
    // records 0 to kResztowy - 1 and leaves the rest as they were.
    DomyslneNapisy result = m_context.startupSettings().napisy;
    for (int rekord = 0; rekord < DomyslneNapisy::kResztowy; ++rekord) {
        // Needs a grid for each record of the loop; one the constructor gave no page would still
        // be null here.
        const QTableWidget& g = *grid(rekord);
        result.rekordy.at(static_cast<std::size_t>(rekord)) = {cellText(g, 0), cellText(g, 1),
                                                               cellText(g, 2), cellText(g, 3)};
    }
    return result;
}

void TfrmWstepne::accept() {
    // Taken once, so the file and the running settings receive the same texts.
    const DomyslneNapisy chosen = napisy();
    IniFile settings(m_context.userSettingsFile());
    if (!ZapiszNapisy(settings, chosen)) {
        m_context.prompt().settingsNotWritten(m_context.userSettingsFile());
        return;
    }
    m_context.changeSettings([&chosen](StartupSettings& s) { s.napisy = chosen; });
    QDialog::accept();
}

} // namespace lomira
