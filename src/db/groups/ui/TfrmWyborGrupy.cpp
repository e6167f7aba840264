/*
 * Shows stored groups in a table and lets the user take or delete one. The constructor sets the
 * filters from FiltrGrup and calls wczytaj, which runs again on each filter change and after a
 * delete. wczytaj loads m_grupy and gives every cell the index of its group there, since sorting
 * moves table rows but not the vector. podswietlona follows that index back for wybierz and usun.
 * The pointer it returns is good only until the next wczytaj, which is why the chosen group is
 * copied into m_wybrana.
 */
#include "db/groups/ui/TfrmWyborGrupy.h"

#include "base/NumberFormat.h"
#include "base/Prompt.h"
#include "db/substances/TListaWskaznikow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

// The static vector is returned by reference, so begin() and end() taken from separate calls
// belong to the same container, as the std::find calls below require.
const std::vector<Ttyp_danych>& TypyGrup() {
    static const std::vector<Ttyp_danych> typy{cShewhart, cKartaProbSlepych, cKartaZakresu,
                                               cKartaProbPowtorz};
    return typy;
}

namespace {

// Entry 0 stands for no type filter; the rest follow the order of TypyGrup, shifted by one. Adding
// a type means extending both lists at the same place.
const QStringList kNazwyTypow{
    QStringLiteral("Wszystkie karty"), QStringLiteral("karta średniej (próbek poj.)"),
    QStringLiteral("karta próbek ślepych"), QStringLiteral("karta zakresu analit."),
    QStringLiteral("karta prób powtórz.")};

const QStringList kKolumnyGrup{QStringLiteral("Data"),           QStringLiteral("Opis"),
                               QStringLiteral("Rodzaj karty"),   QStringLiteral("Substancja"),
                               QStringLiteral("Metodyka"),       QStringLiteral("Średnia"),
                               QStringLiteral("Odchylenie std.")};

// The row's group stays known however the list is sorted.
constexpr int kIndeksGrupy = Qt::UserRole;

// cKartaZakresu is at position 2 in TypyGrup, so its name is entry 3. A type outside TypyGrup,
// which can turn up when no type filter is set, gives an empty cell.
QString nazwaTypu(Ttyp_danych typ) {
    const auto t = std::find(TypyGrup().begin(), TypyGrup().end(), typ);
    return t == TypyGrup().end() ? QString()
                                 : kNazwyTypow.value(static_cast<int>(t - TypyGrup().begin()) + 1);
}

} // namespace

TfrmWyborGrupy::TfrmWyborGrupy(TDataM& dataModule, Prompt& prompt,
                               const TListaWskaznikow& substancje, const FiltrGrup& filtr,
                               QChar separator, QWidget* parent)
    : QDialog(parent)
    , m_dataModule(dataModule)
    , m_prompt(prompt)
    , m_nazwy(substancje)
    , m_idMetody(filtr.idMetody)
    , m_separator(separator) {
    setWindowTitle(QStringLiteral("Wybór grupy"));
    resize(760, 360);
    m_typy = new QComboBox(this);
    m_typy->addItems(kNazwyTypow);
    // cLomira is not in TypyGrup, so a filter without a type ends at end() and selects entry 0,
    // all cards.
    const auto typ = std::find(TypyGrup().begin(), TypyGrup().end(), filtr.typ.value_or(cLomira));
    m_typy->setCurrentIndex(
        typ == TypyGrup().end() ? 0 : static_cast<int>(typ - TypyGrup().begin()) + 1);
    m_substancje = new QComboBox(this);
    // Carries 0 as its data, which findData looks for when no substance is given and wczytaj reads
    // as no filter. A substance id missing from the list falls back to this entry too.
    m_substancje->addItem(QStringLiteral("Wszystkie"), 0);
    for (const TSubstan& s : substancje.substances())
        m_substancje->addItem(s.nazwa, s.id);
    const int wsk = m_substancje->findData(filtr.idWsk.value_or(0));
    m_substancje->setCurrentIndex(wsk < 0 ? 0 : wsk);
    m_typy->setEnabled(!m_idMetody);
    m_substancje->setEnabled(!m_idMetody);

    m_lista = new QTableWidget(0, static_cast<int>(kKolumnyGrup.size()), this);
    m_lista->setHorizontalHeaderLabels(kKolumnyGrup);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->horizontalHeader()->setStretchLastSection(true);
    m_lista->verticalHeader()->hide();

    auto* filtry = new QFormLayout;
    filtry->addRow(QStringLiteral("Rodzaj karty"), m_typy);
    filtry->addRow(QStringLiteral("Wskaźnik, substancja"), m_substancje);
    auto* przyciski = new QDialogButtonBox(this);
    // ActionRole buttons do not close the dialog by themselves, so wybierz can refuse an empty
    // selection and usun can leave the list open.
    QPushButton* wybierzBtn =
        przyciski->addButton(QStringLiteral("Wybierz"), QDialogButtonBox::ActionRole);
    QPushButton* usunBtn =
        przyciski->addButton(QStringLiteral("Usuń"), QDialogButtonBox::ActionRole);
    przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(filtry);
    uklad->addWidget(m_lista);
    uklad->addWidget(przyciski);

    connect(wybierzBtn, &QPushButton::clicked, this, &TfrmWyborGrupy::wybierz);
    connect(usunBtn, &QPushButton::clicked, this, &TfrmWyborGrupy::usun);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lista, &QTableWidget::cellDoubleClicked, this, &TfrmWyborGrupy::wybierz);
    // Connected only after the boxes have been filled and set; otherwise those index changes would
    // call wczytaj before m_lista exists. The call below then does the first load.
    connect(m_typy, &QComboBox::currentIndexChanged, this, &TfrmWyborGrupy::wczytaj);
    connect(m_substancje, &QComboBox::currentIndexChanged, this, &TfrmWyborGrupy::wczytaj);
    wczytaj();
}

void TfrmWyborGrupy::wczytaj() {
    const int t = m_typy->currentIndex();
    const int wsk = m_substancje->currentData().toInt();
    const Result<std::vector<TGrupaKart>> grupy =
        GroupStore(m_dataModule)
            .List(t > 0 ? std::optional(TypyGrup().at(static_cast<std::size_t>(t - 1)))
                        : std::nullopt,
                  wsk > 0 ? std::optional(wsk) : std::nullopt);
    // Emptied before the result is checked, so after a read error the table is empty rather than
    // showing groups of the previous filter.
    m_grupy.clear();
    if (!grupy)
        m_prompt.error(QStringLiteral("Błąd odczytu grupy"), grupy.error());
    else
        for (const TGrupaKart& g : *grupy)
            if (!m_idMetody || g.idMetody == *m_idMetody)
                m_grupy.push_back(g);
    // With sorting on, setItem could move a row as soon as its sort column is filled, and the
    // remaining cells would land in another group's row.
    m_lista->setSortingEnabled(false);
    m_lista->clearContents();
    m_lista->setRowCount(static_cast<int>(m_grupy.size()));
    for (int r = 0; r < m_lista->rowCount(); ++r) {
        const TGrupaKart& g = m_grupy.at(static_cast<std::size_t>(r));
        const auto wartosc = [this](const std::optional<double>& v) {
            return v ? FormatSignificant(5, 1e10, *v, m_separator) : QString();
        };
        // Written year first, dates sort correctly as text: "2024-02-10" comes before
        // "2024-11-03".
        const QStringList komorki{g.data.toString(QStringLiteral("yyyy-MM-dd")),
                                  g.opis,
                                  nazwaTypu(g.typ),
                                  m_nazwy.Nazwa_z_id(g.idWsk),
                                  m_nazwy.Nazwa_metody(g.idWsk, g.idMetody),
                                  wartosc(g.wyliczSr),
                                  wartosc(g.wyliczSd)};
        for (int c = 0; c < komorki.size(); ++c) {
            auto* item = new QTableWidgetItem(komorki.at(c));
            item->setData(kIndeksGrupy, r);
            m_lista->setItem(r, c, item);
        }
    }
    // Turning sorting back on sorts the new rows at once by the header's current column.
    m_lista->setSortingEnabled(true);
}

const TGrupaKart* TfrmWyborGrupy::podswietlona() {
    const QTableWidgetItem* item = m_lista->item(m_lista->currentRow(), 0);
    // With no current row, currentRow() is -1 and item() returns null. A current row can also
    // remain after its selection is cleared, hence the second test.
    if (!item || !m_lista->selectionModel()->hasSelection()) {
        m_prompt.showMessage(MessageIcon::Information, QStringLiteral("Brak danych"),
                             QStringLiteral("Zaznaczono pustą linię"));
        return nullptr;
    }
    // The stored index is used, not the visible row: a group loaded fourth and sorted to the top
    // is in row 0 but still carries 3.
    return &m_grupy.at(static_cast<std::size_t>(item->data(kIndeksGrupy).toInt()));
}

void TfrmWyborGrupy::wybierz() {
    if (const TGrupaKart* g = podswietlona()) {
        m_wybrana = *g;
        accept();
    }
}

void TfrmWyborGrupy::usun() {
    const TGrupaKart* g = podswietlona();
    if (!g || !m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                                 QStringLiteral("Usunąć grupę z dnia: ") +
                                     g->data.toString(QStringLiteral("yyyy-MM-dd")) +
                                     QStringLiteral(" opis:") + g->opis))
        return;
    if (const Status usunieta = GroupStore(m_dataModule).Delete(g->id); !usunieta)
        m_prompt.error(QStringLiteral("Błąd usuwania grupy"), usunieta.error());
    // Runs after a failed delete as well, so the table shows what the database holds. It clears
    // m_grupy, so g must not be used past this point.
    wczytaj();
}

} // namespace lomira
