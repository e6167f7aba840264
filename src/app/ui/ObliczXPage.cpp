/*
 * Shows a curve's calculation sets in a list, with a header panel and a grid for the one being
 * viewed or edited. The session object m_sesja holds the data and the edit state; the widgets only
 * mirror it. A user's change goes from the widget into the session, and then pokazZestaw() or
 * pokazWyniki() redraws from there. Because redrawing fires the same signals as typing,
 * m_wypelnianie is raised around each fill and the change handlers return while it is set.
 * ustawDostepnosc() then enables the controls to suit the edit state and the person's rights.
 */
#include "app/ui/ObliczXPage.h"

#include "base/Prompt.h"
#include "db/persons/TListaOsob.h"
#include "model/TLomiraV.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kBrakDanych = QStringLiteral("Brak danych");
constexpr int kMaxProb = 200;

// Clears only the editable flag, so the cell can still be selected. The table takes ownership of
// the item in setItem().
QTableWidgetItem* tylkoDoOdczytu(const QString& tekst) {
    auto* item = new QTableWidgetItem(tekst);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

ObliczXPage::ObliczXPage(TLomiraV& krzywa, TDataM& dataModule, const TListaOsob& osoby,
                         bool tylkoPrzegladanie, Prompt& prompt, Drukuj drukuj, QWidget* parent)
    : QWidget(parent)
    , m_sesja(krzywa, dataModule)
    , m_krzywa(krzywa)
    , m_osoby(osoby)
    , m_tylkoPrzegladanie(tylkoPrzegladanie)
    , m_prompt(prompt)
    , m_drukuj(std::move(drukuj))
    , m_separator(krzywa.Ustawienia().decimalSeparator) {
    m_lista = new QTableWidget(0, 4, this);
    m_lista->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Osoba"),
                                        QStringLiteral("Wzór"), QStringLiteral("Ident.")});
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->horizontalHeader()->setStretchLastSection(true);
    m_dodaj = new QPushButton(QStringLiteral("Dodaj nową sesję"), this);
    m_edytuj = new QPushButton(QStringLiteral("Edytuj"), this);
    m_usun = new QPushButton(QStringLiteral("Usuń"), this);
    m_wydruk = new QPushButton(QStringLiteral("Wydruk"), this);
    m_siatka = new QTableWidget(this);
    m_oblicz = new QPushButton(QStringLiteral("Oblicz"), this);
    m_zapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    m_anuluj = new QPushButton(QStringLiteral("&Anuluj"), this);

    auto* listaPrzyciski = new QVBoxLayout;
    for (QPushButton* b : {m_dodaj, m_edytuj, m_usun, m_wydruk}) {
        listaPrzyciski->addWidget(b);
    }
    listaPrzyciski->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addWidget(m_lista, 1);
    gora->addLayout(listaPrzyciski);
    gora->addWidget(zbudujPanel());
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    for (QPushButton* b : {m_oblicz, m_zapisz, m_anuluj}) {
        dol->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gora);
    layout->addWidget(m_siatka, 1);
    layout->addLayout(dol);

    connect(m_dodaj, &QPushButton::clicked, this, &ObliczXPage::dodaj);
    connect(m_edytuj, &QPushButton::clicked, this, &ObliczXPage::edytuj);
    connect(m_lista, &QTableWidget::cellDoubleClicked, this, [this] { edytuj(); });
    connect(m_usun, &QPushButton::clicked, this, &ObliczXPage::usun);
    connect(m_oblicz, &QPushButton::clicked, this, &ObliczXPage::oblicz);
    connect(m_zapisz, &QPushButton::clicked, this, &ObliczXPage::zapisz);
    connect(m_anuluj, &QPushButton::clicked, this, &ObliczXPage::anuluj);
    connect(m_wydruk, &QPushButton::clicked, this, [this] { m_drukuj(m_sesja); });
    connect(m_lista, &QTableWidget::itemSelectionChanged, this, &ObliczXPage::wybranyZestaw);
    connect(m_siatka, &QTableWidget::cellChanged, this, &ObliczXPage::zmianaKomorki);
    // Has to come last: it touches the widgets of the grid, the panel and the buttons, and draws
    // the session's initial set before a list has been read.
    pokazZestaw();
}

QWidget* ObliczXPage::zbudujPanel() {
    m_panel = new QWidget(this);
    m_wzor = new QComboBox(m_panel);
    // pokazZestaw() and zmianaNaglowka() use the combo index directly as a TWariantWzoru value, so
    // the names must stay in the order of that enum and start at its value 0.
    m_wzor->addItems(FormulaNames().mid(kOdzera, kWielomian3st + 1));
    m_powt = new QSpinBox(m_panel);
    m_powt->setRange(1, kMaxOdczytow);
    m_prob = new QSpinBox(m_panel);
    m_prob->setRange(1, kMaxProb);
    m_osoba = new QComboBox(m_panel);
    m_data = new QDateEdit(m_panel);
    m_data->setCalendarPopup(true);
    m_napis = new QLineEdit(m_panel);
    m_napis->setMaxLength(250);
    auto* form = new QFormLayout(m_panel);
    form->addRow(QStringLiteral("Wzór"), m_wzor);
    form->addRow(QStringLiteral("Liczba powtórzeń"), m_powt);
    form->addRow(QStringLiteral("Liczba prób"), m_prob);
    form->addRow(QStringLiteral("Osoba"), m_osoba);
    form->addRow(QStringLiteral("Data"), m_data);
    form->addRow(QStringLiteral("Ident."), m_napis);
    // Connected after the ranges and formula names are set, so that this setup does not reach
    // zmianaNaglowka().
    connect(m_wzor, &QComboBox::currentIndexChanged, this, &ObliczXPage::zmianaNaglowka);
    connect(m_powt, &QSpinBox::valueChanged, this, &ObliczXPage::zmianaNaglowka);
    connect(m_prob, &QSpinBox::valueChanged, this, &ObliczXPage::zmianaNaglowka);
    connect(m_osoba, &QComboBox::currentIndexChanged, this, &ObliczXPage::zmianaNaglowka);
    connect(m_data, &QDateEdit::dateChanged, this, &ObliczXPage::zmianaNaglowka);
    connect(m_napis, &QLineEdit::textChanged, this, &ObliczXPage::zmianaNaglowka);
    return m_panel;
}

bool ObliczXPage::wczytajListe() {
    const Status wczytana = m_sesja.wczytajListe();
    if (!wczytana) {
        m_prompt.error(QStringLiteral("Błąd podczas otwarcia tabeli obliczeń"), wczytana.error());
        return false;
    }
    pokazListe();
    return true;
}

void ObliczXPage::pokazListe() {
    // Emptying the list and selecting a row both fire itemSelectionChanged; without the flag
    // wybranyZestaw() would load a set again in the middle of the fill. The id of the shown set is
    // taken from the session, so its row is selected again after a save even if it now stands
    // elsewhere in the list.
    m_wypelnianie = true;
    const int pokazane = m_sesja.zestaw().id;
    m_lista->setRowCount(0);
    for (const TObliczenia& o : m_sesja.lista()) {
        const int wiersz = m_lista->rowCount();
        m_lista->insertRow(wiersz);
        auto* dzien = tylkoDoOdczytu(o.data.toString(m_krzywa.Srodowisko().formatDaty));
        // Only column 0 carries the set's id, which is why wybraneId() goes from whichever cell is
        // selected to column 0 of its row.
        dzien->setData(Qt::UserRole, o.id);
        m_lista->setItem(wiersz, 0, dzien);
        m_lista->setItem(wiersz, 1, tylkoDoOdczytu(o.osoba));
        m_lista->setItem(wiersz, 2, tylkoDoOdczytu(FormulaNames().at(o.wzor)));
        m_lista->setItem(wiersz, 3, tylkoDoOdczytu(o.napis));
        if (o.id == pokazane) {
            m_lista->selectRow(wiersz);
        }
    }
    m_wypelnianie = false;
    ustawDostepnosc();
}

int ObliczXPage::wybraneId() const {
    const QList<QTableWidgetItem*> wybrane = m_lista->selectedItems();
    if (wybrane.isEmpty()) {
        return 0;
    }
    return m_lista->item(wybrane.front()->row(), 0)->data(Qt::UserRole).toInt();
}

void ObliczXPage::wybranyZestaw() {
    // While a set is being edited, a change of selection must not load another one over the
    // unsaved values.
    if (m_wypelnianie || m_sesja.edycja()) {
        return;
    }
    const int id = wybraneId();
    if (id == 0) {
        return;
    }
    if (const Status wczytany = m_sesja.wczytaj(id); !wczytany) {
        m_prompt.error(QStringLiteral("Błąd podczas otwarcia tabeli obliczeń"), wczytany.error());
    }
    // Runs after a failed load too, so the panel and grid show what the session holds by then.
    pokazZestaw();
}

void ObliczXPage::dodaj() {
    // A new set starts with the first person of the list, or with person id 0 when the list is
    // empty.
    const int osoba = m_osoby.lista_osob().empty() ? 0 : m_osoby.lista_osob().front().id;
    m_sesja.nowy(QDate::currentDate(), osoba, m_osoby.fullName(osoba));
    pokazZestaw();
}

void ObliczXPage::edytuj() {
    // A double click on the list also leads here, not just the button, so an edit in progress is
    // checked for first.
    if (m_sesja.edycja()) {
        return;
    }
    const int id = wybraneId();
    if (id == 0) {
        m_prompt.warning(kBrakDanych, QString());
        return;
    }
    if (const Status wczytany = m_sesja.edytuj(id); !wczytany) {
        m_prompt.error(QStringLiteral("Błąd podczas otwarcia tabeli obliczeń"), wczytany.error());
    }
    pokazZestaw();
}

void ObliczXPage::oblicz() {
    if (const Status policzone = m_sesja.oblicz(); !policzone) {
        m_prompt.warning(QStringLiteral("Uwaga:"), policzone.error());
    }
    // The results are redrawn even after a warning, so the columns match the session's state
    // rather than an earlier calculation.
    pokazWyniki();
}

void ObliczXPage::zapisz() {
    if (m_tylkoPrzegladanie) {
        return;
    }
    if (const Status zapisany = m_sesja.zapisz(); !zapisany) {
        m_prompt.error(QStringLiteral("Błąd podczas zapisu"), zapisany.error());
        // Returning before the redraw leaves the typed values on screen after a failed save.
        return;
    }
    pokazListe();
    pokazZestaw();
}

void ObliczXPage::anuluj() {
    if (const Status wczytany = m_sesja.anuluj(); !wczytany) {
        m_prompt.error(QStringLiteral("Błąd podczas otwarcia tabeli obliczeń"), wczytany.error());
    }
    pokazZestaw();
}

void ObliczXPage::usun() {
    if (m_tylkoPrzegladanie) {
        return;
    }
    // The set to delete is the one the session shows, not one looked up from the selected row; id
    // 0 means there is no stored set to remove.
    if (m_sesja.zestaw().id == 0) {
        m_prompt.warning(kBrakDanych, QString());
        return;
    }
    if (!m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                           QStringLiteral("Usunąć zaznaczoną sesję"))) {
        return;
    }
    if (const Status usuniety = m_sesja.usun(); !usuniety) {
        m_prompt.error(QStringLiteral("Błąd podczas zapisu"), usuniety.error());
    }
    pokazListe();
    pokazZestaw();
}

void ObliczXPage::zmianaNaglowka() {
    // Outside an edit the panel only displays, so its signals must not alter the session.
    if (m_wypelnianie || !m_sesja.edycja()) {
        return;
    }
    // Starting from a copy of the session's set keeps the fields the panel does not show, such as
    // the id. All panel fields are read at once, whichever one changed, so they must all be filled
    // from the same set beforehand.
    TObliczenia naglowek = m_sesja.zestaw();
    naglowek.wzor = static_cast<TWariantWzoru>(m_wzor->currentIndex());
    naglowek.ilePowt = m_powt->value();
    naglowek.ileProb = m_prob->value();
    naglowek.idOsoby = m_osoba->currentData().toInt();
    naglowek.osoba = m_osoba->currentText();
    naglowek.data = m_data->date();
    naglowek.napis = m_napis->text();
    m_sesja.ustawNaglowek(naglowek);
    // A full redraw is needed because the formula and both counts decide the grid's columns and
    // rows.
    pokazZestaw();
}

void ObliczXPage::zmianaKomorki(int wiersz, int kolumna) {
    // Column 0 holds the sample number and the columns after the readings hold results. With three
    // readings, columns 1 to 3 are accepted, and column 2 is stored as reading index 1.
    if (m_wypelnianie || kolumna < 1 || kolumna > m_sesja.zestaw().ilePowt) {
        return;
    }
    m_sesja.ustawKomorke(wiersz, kolumna - 1, m_siatka->item(wiersz, kolumna)->text());
    // Only the result columns are refreshed; the reading cells, one of which has just been edited,
    // stay in place.
    pokazWyniki();
}

// The persons to choose from; a set made by someone the list no longer has shows the name
// stored with it, so that editing the set does not hand it to another person.
void ObliczXPage::pokazOsobe(const TObliczenia& o) {
    m_osoba->clear();
    for (const TDaneOsoby& osoba : m_osoby.lista_osob()) {
        m_osoba->addItem(m_osoby.fullName(osoba.id), osoba.id);
    }
    if (o.idOsoby != 0 && m_osoba->findData(o.idOsoby) < 0) {
        m_osoba->addItem(o.osoba, o.idOsoby);
    }
    // findData() gives -1 for an id that is not in the combo, as with id 0 on a new set; max()
    // turns that into 0, the first person.
    m_osoba->setCurrentIndex(std::max(m_osoba->findData(o.idOsoby), 0));
}

// The grid: the sample numbers, the readings, the result and, for the straight lines, the
// standard and the expanded uncertainty.
void ObliczXPage::pokazZestaw() {
    // Without the flag, setting the formula would at once run zmianaNaglowka(), which would write
    // the previous set's counts, person and date from the widgets not yet filled into the session.
    m_wypelnianie = true;
    const TObliczenia& o = m_sesja.zestaw();
    m_wzor->setCurrentIndex(o.wzor);
    m_powt->setValue(o.ilePowt);
    m_prob->setValue(o.ileProb);
    pokazOsobe(o);
    // QDateEdit ignores an invalid date and would go on showing the previous set's, so today is
    // shown instead.
    m_data->setDate(o.data.isValid() ? o.data : QDate::currentDate());
    m_napis->setText(o.napis);

    const bool niepewnosc = MaNiepewnosc(o.wzor);
    const int k = o.ilePowt;
    // The result columns move when the number of readings changes, so old items are removed first;
    // a read-only result could otherwise remain where a reading belongs.
    m_siatka->clear();
    // With three readings a formula with uncertainty has 7 columns: number, readings in 1 to 3, X
    // in 4, uncertainties in 5 and 6. Without uncertainty there are 5.
    m_siatka->setColumnCount(k + (niepewnosc ? 4 : 2));
    m_siatka->setRowCount(o.ileProb);
    QStringList naglowki{QStringLiteral("Próby")};
    for (int j = 1; j <= k; ++j) {
        naglowki << m_krzywa.NazwaY() + QLatin1Char('\n') + QString::number(j) +
                        QStringLiteral(" odczyt");
    }
    naglowki << m_krzywa.NazwaX() + QLatin1Char('\n') + m_krzywa.Jedn_X();
    if (niepewnosc) {
        naglowki << QStringLiteral("Niepewność standardowa")
                 << QStringLiteral("Niepewność rozszerzona");
    }
    m_siatka->setHorizontalHeaderLabels(naglowki);
    const std::vector<QStringList>& komorki = m_sesja.komorki();
    for (int n = 0; n < o.ileProb; ++n) {
        m_siatka->setItem(n, 0, tylkoDoOdczytu(QString::number(n + 1)));
        for (int j = 0; j < k; ++j) {
            m_siatka->setItem(n, j + 1, new QTableWidgetItem(komorki.at(n).at(j)));
        }
    }
    // The flag is a plain bool, not a counter: pokazWyniki() sets and clears it itself, so it is
    // called only after this fill has ended.
    m_wypelnianie = false;
    pokazWyniki();
    ustawDostepnosc();
}

void ObliczXPage::pokazWyniki() {
    // setItem() fires cellChanged, and zmianaKomorki() calls this method, so the flag keeps the
    // fill from coming back here.
    m_wypelnianie = true;
    const int k = m_sesja.zestaw().ilePowt;
    const bool niepewnosc = MaNiepewnosc(m_sesja.zestaw().wzor);
    for (int n = 0; n < m_siatka->rowCount(); ++n) {
        m_siatka->setItem(n, k + 1, tylkoDoOdczytu(m_sesja.tekstX(n, m_separator)));
        if (niepewnosc) {
            m_siatka->setItem(n, k + 2, tylkoDoOdczytu(m_sesja.tekstUstd(n, m_separator)));
            m_siatka->setItem(n, k + 3, tylkoDoOdczytu(m_sesja.tekstUext(n, m_separator)));
        }
    }
    m_wypelnianie = false;
}

void ObliczXPage::ustawDostepnosc() {
    const bool edycja = m_sesja.edycja();
    m_siatka->setEnabled(edycja);
    m_panel->setEnabled(edycja);
    m_oblicz->setEnabled(edycja);
    m_zapisz->setEnabled(edycja && !m_tylkoPrzegladanie);
    m_anuluj->setEnabled(edycja);
    // The list is locked during an edit, which has to end through saving or cancelling before
    // another set can be picked.
    m_lista->setEnabled(!edycja);
    // Computing writes nothing, so a person who may only view can still do it.
    m_dodaj->setEnabled(!edycja);
    m_edytuj->setEnabled(!edycja);
    m_usun->setEnabled(!edycja && !m_tylkoPrzegladanie);
    // Printing depends on the set having an id, not on the edit state, so a new set cannot be
    // printed while its id is 0.
    m_wydruk->setEnabled(m_sesja.zestaw().id != 0);
    QPalette paleta = m_siatka->palette();
    // A white background marks the grid as open for typing; otherwise it takes the window's
    // colour.
    paleta.setColor(QPalette::Base, edycja ? Qt::white : palette().color(QPalette::Window));
    m_siatka->setPalette(paleta);
}

} // namespace lomira
