/*
 * Offers the candidate studies in a left list and the chosen ones in a right list. Buttons and
 * drags lead to the same methods, which change m_wybor and then redraw the right list from it, so
 * the widgets hold no choice of their own. The left list is filled once and its rows stay there
 * after being chosen. The open study receives the choice only in accept().
 */
#include "db/ui/TfrmPorown.h"

#include "db/study/TLomira.h"
#include "reports/ui/PartnerDrop.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace lomira {

namespace {

// One of the two lists of the chooser, which trade rows by dragging.
class ComparisonList : public QTreeWidget {
public:
    explicit ComparisonList(QWidget* parent)
        : QTreeWidget(parent) {
        setRootIsDecorated(false);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Symbol"), QStringLiteral("Metoda"),
                         QStringLiteral("Osoba"), QStringLiteral("Ilość prób"),
                         QStringLiteral("ID")});
    }

    // Rebuilds all rows in the order of the vector, so a row's index is also its index in the
    // vector. clear() deletes the old items, and the selection goes with them.
    void fill(const std::vector<PorownWiersz>& rows) {
        clear();
        for (const PorownWiersz& w : rows) {
            addTopLevelItem(new QTreeWidgetItem(
                {w.data.toString(QStringLiteral("yyyy-MM-dd")), w.symbol, w.metoda, w.nazwisko,
                 QString::number(w.ileSerii), QString::number(w.id)}));
        }
    }
};

// Gives -1 when nothing is selected; the callers pass it on to m_wybor unchanged.
int selectedRow(const QTreeWidget& list) {
    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first());
}

QPushButton* arrowButton(const QString& text, const QString& hint, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setToolTip(hint);
    // Push buttons in a dialog are auto-default, so without this Enter could press a focused or
    // first arrow instead of OK.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmPorown::TfrmPorown(TDataM& dataModule, TLomira& open, int mozna_wybrac, Prompt& prompt,
                       QWidget* parent)
    : QDialog(parent)
    , m_open(open)
    , m_prompt(prompt)
    , m_wybor(ReadComparisonCandidates(dataModule, open), open, mozna_wybrac) {
    setWindowTitle(QStringLiteral("Wybór danych do porównania      substancja: ") +
                   open.Substancja());
    // The typed local pointers are kept for fill(), which QTreeWidget does not have; the members
    // are plain QTreeWidget because the list class is private to this file.
    auto* wszystkie = new ComparisonList(this);
    auto* wybrane = new ComparisonList(this);
    m_wszystkie = wszystkie;
    m_wybrane = wybrane;
    // A drop acts on the selected row of the list it came from, just as the arrow does; the place
    // where it lands does not matter.
    AcceptDropsFromPartner(*wybrane, *wszystkie, [this] { butDodaj(); });
    AcceptDropsFromPartner(*wszystkie, *wybrane, [this] { butKasuj(); });

    auto* left = new QGroupBox(QStringLiteral("Znaleziono"), this);
    (new QVBoxLayout(left))->addWidget(m_wszystkie);
    auto* right = new QGroupBox(QStringLiteral("Wybrano"), this);
    (new QVBoxLayout(right))->addWidget(m_wybrane);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    // Captures by reference, which is fine because it is called only within this constructor.
    const auto addArrow = [&](const QString& text, const QString& hint,
                              void (TfrmPorown::*slot)()) {
        QPushButton* button = arrowButton(text, hint, this);
        connect(button, &QPushButton::clicked, this, slot);
        arrows->addWidget(button);
    };
    addArrow(QStringLiteral(">"), QString(), &TfrmPorown::butDodaj);
    addArrow(QStringLiteral("<"), QString(), &TfrmPorown::butKasuj);
    addArrow(QStringLiteral("<<"), QStringLiteral("Usuń wszystko"), &TfrmPorown::butKasujWszystko);
    addArrow(QStringLiteral(">>"), QStringLiteral("Dodaj pierwsze 7 rekordów"),
             &TfrmPorown::butDodajPierwsze);
    arrows->addStretch();

    auto* lists = new QHBoxLayout;
    lists->addWidget(left, 1);
    lists->addLayout(arrows);
    lists->addWidget(right, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPorown::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmPorown::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(buttons);
    resize(900, 380);

    wszystkie->fill(m_wybor.znalezione());
    pokazWybrane();
}

void TfrmPorown::pokazWybrane() {
    // The cast is valid because the constructor puts a ComparisonList in m_wybrane and nothing
    // reassigns it.
    static_cast<ComparisonList*>(m_wybrane)->fill(m_wybor.wybrane());
}

void TfrmPorown::butDodaj() {
    // The list is redrawn only when the study was added; otherwise it keeps its rows and its
    // selection.
    if (m_wybor.Dodaj(selectedRow(*m_wszystkie), m_prompt))
        pokazWybrane();
}

void TfrmPorown::butKasuj() {
    m_wybor.Usun(selectedRow(*m_wybrane));
    pokazWybrane();
}

void TfrmPorown::butKasujWszystko() {
    m_wybor.UsunWszystko();
    pokazWybrane();
}

void TfrmPorown::butDodajPierwsze() {
    // Redraws without checking a result, so the list matches m_wybor however many studies were
    // taken.
    m_wybor.DodajPierwsze(m_prompt);
    pokazWybrane();
}

void TfrmPorown::accept() {
    // Done before the dialog closes, so the open study already has its comparison studies when
    // exec() returns. Cancelling goes through reject() and skips this step.
    m_wybor.Zatwierdz(m_open);
    QDialog::accept();
}

bool WybierzDanePorown(TDataM& dataModule, TLomira& open, bool large, Prompt& prompt,
                       QWidget* parent) {
    // The window lives only for this call; the choice outlasts it because accept() has handed it
    // to the open study.
    TfrmPorown window(dataModule, open, MoznaWybrac(large), prompt, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace lomira
