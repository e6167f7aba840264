/*
 * Lets the user pick an earlier card to set against the open one. WybierzPoprzedniaKarte reads the
 * candidates and runs the dialog if there are some; the dialog lists them by date, one per row.
 * The button and a double click both end in wybierz, which turns the current row back into a study
 * id. Rows and m_karty share one order, so neither may be reordered once the constructor has
 * filled the list.
 */
#include "app/entry/ui/TfrmWybpoprz.h"

#include "base/Prompt.h"
#include "model/TLomiraV.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lomira {

TfrmWybpoprz::TfrmWybpoprz(std::vector<PorownWiersz> karty, std::vector<int> ListaZablok,
                           const QString& substancja, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_karty(std::move(karty))
    , m_zablokowane(std::move(ListaZablok))
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Wybór poprzedniej karty dla ") + substancja);
    // Has to come before the rows are made, because wybierz looks up row i as m_karty[i]. The
    // stable sort leaves cards of the same date in the order they were read.
    std::stable_sort(m_karty.begin(), m_karty.end(),
                     [](const PorownWiersz& a, const PorownWiersz& b) { return a.data < b.data; });
    auto* layout = new QVBoxLayout(this);
    m_lista = new QTreeWidget(this);
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Symbol"),
                              QStringLiteral("Osoba"), QStringLiteral("Metodyka"),
                              QStringLiteral("Identyf.")});
    for (const PorownWiersz& k : m_karty) {
        auto* item =
            new QTreeWidgetItem(m_lista, {k.data.toString(QStringLiteral("yyyy-MM-dd")), k.symbol,
                                          k.nazwisko, k.metoda, QString::number(k.id)});
        // Grey is just a colour: the row can still be selected, so wybierz tests the id again.
        if (std::find(m_zablokowane.begin(), m_zablokowane.end(), k.id) != m_zablokowane.end())
            for (int c = 0; c < m_lista->columnCount(); ++c)
                item->setForeground(c, Qt::gray);
    }
    m_lista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { wybierz(); });
    layout->addWidget(m_lista);
    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps the box from accepting by itself; wybierz decides whether the dialog
    // closes.
    QPushButton* choose =
        buttons->addButton(QStringLiteral("&Wybierz"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(choose, &QPushButton::clicked, this, [this] { wybierz(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 320);
}

void TfrmWybpoprz::wybierz() {
    const int row = m_lista->indexOfTopLevelItem(m_lista->currentItem());
    // With no current item the index is -1, as in an empty list.
    if (row < 0)
        return;
    const int id = m_karty.at(static_cast<std::size_t>(row)).id;
    // A blocked card leaves the dialog open and m_idWybranej unchanged, so the user can choose
    // another row.
    if (std::find(m_zablokowane.begin(), m_zablokowane.end(), id) != m_zablokowane.end()) {
        m_prompt.information(QStringLiteral("Nie można wybrać tej karty"));
        return;
    }
    m_idWybranej = id;
    accept();
}

int WybierzPoprzedniaKarte(TDataM& dataModule, const TLomiraV& open, Prompt& prompt,
                           QWidget* parent) {
    std::vector<PorownWiersz> karty = ReadComparisonCandidates(dataModule, open);
    if (karty.empty()) {
        prompt.information(QStringLiteral("Brak zarejestrowanych kart dla badanej substancji"));
        return 0;
    }
    // The open card's own id is blocked, so it cannot become its own previous card.
    TfrmWybpoprz okno(std::move(karty), {open.id}, open.Substancja(), prompt, parent);
    return okno.exec() == QDialog::Accepted ? okno.id_wybranej() : 0;
}

} // namespace lomira
