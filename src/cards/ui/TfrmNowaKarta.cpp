/*
 * Shows two control cards side by side and lets the user pick which of them, or both, gives the
 * next card's mean and spread in each block. The dialog works on its own copy of the comparison: a
 * radio click writes the choice into it and rebuilds the grid, while the check box has the
 * proposals worked out again and then redraws buttons and grid. The constructor builds the grid
 * and the block pages first and fills them last, because the filling reaches for all of them. The
 * chosen values are read from the same copy, through normy() or porownanie().
 */
#include "cards/ui/TfrmNowaKarta.h"

#include "base/NumberFormat.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QColor kZielony(0xC8, 0xF0, 0xC8);
const QColor kCzerwony(0xF8, 0xC8, 0xC8);
// Goes on the radio buttons only; in a grid cell its "<" would turn the cell green.
const QString kZnacznik = QStringLiteral("  <=");

// The index is also the button id in each radio group and is cast to and from TZrodloWartosci, so
// the order here must follow that enumeration.
const char* const kZrodla[] = {"z aktualnej karty", "z poprzedniej karty", "z obu kart"};

QString opisKarty(const QString& etykieta, const TLomiraV& karta) {
    return etykieta + karta.data_pocz.date().toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral("  ") + karta.symbol + QStringLiteral("    ID ") +
           QString::number(karta.id);
}

// Tab titles by block position. A block beyond the end of the list gets an empty title, not an
// error.
QStringList nazwyStron(Ttyp_danych typ) {
    if (typ == cKartaProbPowtorz)
        return {QStringLiteral("Odczyty"), QStringLiteral("Rozstęp")};
    if (typ == cKartaZakresu)
        return {QStringLiteral("Zakres dolny"), QStringLiteral("Zakres górny")};
    return {QStringLiteral("Decyzja użytkownika")};
}

// Returns a reference, so an assignment through it changes the block itself. 0 is the mean; any
// other number is the spread.
WartoscNowejKarty& wartosc(BlokPorownania& b, int ktora) {
    return ktora == 0 ? b.srednia : b.odchyl;
}

} // namespace

// The two cards are read only while the dialog is being built and no reference to them is kept.
// The proposals already in the comparison are shown as they came; ProponujWartosci runs only when
// the check box changes.
TfrmNowaKarta::TfrmNowaKarta(const TLomiraV& aktualna, const TLomiraV& poprzednia,
                             PorownanieZPoprzednia porownanie, TOpcjaUsredniania opcja,
                             QWidget* parent)
    : QDialog(parent)
    , m_porownanie(std::move(porownanie))
    , m_opcja(opcja)
    , m_separator(aktualna.Ustawienia().decimalSeparator) {
    setWindowTitle(QStringLiteral("Tworzenie nowej karty kontrolnej na podstawie dwóch "
                                  "poprzednich kart"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Oznaczenie: ") + aktualna.Substancja(), this));
    layout->addWidget(
        new QLabel(opisKarty(QStringLiteral("Karta aktualna:     "), aktualna), this));
    layout->addWidget(
        new QLabel(opisKarty(QStringLiteral("Karta poprzednia: "), poprzednia), this));
    // The message separates its lines with carriage returns, which are turned into the line feeds
    // a label breaks on.
    if (m_porownanie.rozneJednostkiRozstepu)
        layout->addWidget(new QLabel(
            KomunikatRoznychJednostekRozstepu().replace(QLatin1Char('\r'), QLatin1Char('\n')),
            this));

    m_siatka = new QTableWidget(this);
    m_siatka->setColumnCount(4);
    m_siatka->setHorizontalHeaderLabels({QString(), QStringLiteral("Aktualna karta"),
                                         QStringLiteral("Poprzednia karta"),
                                         QStringLiteral("Nowa karta")});
    m_siatka->verticalHeader()->hide();
    m_siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_siatka->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_siatka, 1);

    auto* strony = new QTabWidget(this);
    const QStringList nazwy = nazwyStron(m_porownanie.typ);
    // Must come before the loop: stronaBloku stores its two button groups in m_grupy[b].
    m_grupy.resize(m_porownanie.bloki.size());
    for (std::size_t b = 0; b < m_porownanie.bloki.size(); ++b)
        strony->addTab(stronaBloku(b), nazwy.value(static_cast<int>(b)));
    layout->addWidget(strony);

    m_obliczajZObu = new QCheckBox(
        QStringLiteral("Obliczaj z obu kart gdy jest jednocześnie spełniony test T i F"), this);
    // Set before the signal is connected, so the starting state does not run zmienOpcje and
    // replace the proposals passed in.
    m_obliczajZObu->setChecked(m_opcja == TOpcjaUsredniania::uGdyObaTesty);
    connect(m_obliczajZObu, &QCheckBox::toggled, this, [this](bool on) { zmienOpcje(on); });
    layout->addWidget(m_obliczajZObu);
    layout->addWidget(
        new QLabel(QStringLiteral("Legenda:   <=      opcja proponowana przez program"), this));

    auto* przyciski = new QDialogButtonBox(this);
    przyciski->addButton(QStringLiteral("&Dalej"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(przyciski);

    // Needs m_siatka and every block's button groups, so it runs after the pages are built. It
    // also fills the grid for the first time.
    pokazPropozycje();
    resize(720, 560);
}

// Builds one tab with a frame for the mean (ktora 0) and one for the spread (ktora 1), each
// holding three radio buttons. None is checked here; pokazPropozycje does that later.
QWidget* TfrmNowaKarta::stronaBloku(std::size_t b) {
    auto* strona = new QWidget(this);
    auto* uklad = new QHBoxLayout(strona);
    const bool rozstepy = m_porownanie.bloki[b].rodzaj == BlokPorownania::bRozstepy;
    for (int ktora = 0; ktora < 2; ++ktora) {
        const QString tytul = rozstepy
                                  ? (ktora == 0 ? QStringLiteral("Przyjąć średni rozstęp")
                                                : QStringLiteral("Przyjąć odchylenie stand. R"))
                                  : (ktora == 0 ? QStringLiteral("Przyjąć średnią")
                                                : QStringLiteral("Przyjąć odchylenie stand."));
        auto* ramka = new QGroupBox(tytul, strona);
        auto* pionowy = new QVBoxLayout(ramka);
        auto* grupa = new QButtonGroup(ramka);
        for (int z = 0; z < 3; ++z) {
            auto* radio = new QRadioButton(QString::fromUtf8(kZrodla[z]), ramka);
            // The explicit ids 0 to 2 let pokazPropozycje find a button by source and let the
            // click handler turn the id back into a source.
            grupa->addButton(radio, z);
            pionowy->addWidget(radio);
        }
        const bool zablokowana = wartosc(m_porownanie.bloki[b], ktora).zablokowana;
        // A locked value keeps its frame visible but greyed out, so its source can be seen and not
        // changed.
        ramka->setEnabled(!zablokowana);
        // idClicked comes from clicks and not from setChecked, so the checking done in
        // pokazPropozycje does not come back here. The block is captured by index and looked up
        // again at each click.
        connect(grupa, &QButtonGroup::idClicked, this, [this, b, ktora](int id) {
            wartosc(m_porownanie.bloki[b], ktora).wybrana = static_cast<TZrodloWartosci>(id);
            wypelnijSiatke();
        });
        (ktora == 0 ? m_grupy[b].srednia : m_grupy[b].odchyl) = grupa;
        uklad->addWidget(ramka);
    }
    return strona;
}

QButtonGroup& TfrmNowaKarta::grupa(std::size_t blok, int wartosc) {
    // at() throws for a block number out of range; any wartosc other than 0 means the spread.
    return wartosc == 0 ? *m_grupy.at(blok).srednia : *m_grupy.at(blok).odchyl;
}

TWartNormat TfrmNowaKarta::normy(bool jedenPoziomRozstepu) const {
    // Computed anew from the current choices at each call, so a result taken earlier does not
    // follow later clicks.
    return NormyNowejKarty(m_porownanie, jedenPoziomRozstepu);
}

void TfrmNowaKarta::zmienOpcje(bool obliczajZObu) {
    m_opcja = obliczajZObu ? TOpcjaUsredniania::uGdyObaTesty : TOpcjaUsredniania::uKazdyTestOsobno;
    // Has to precede pokazPropozycje, which displays the proposals held in the comparison and
    // computes none.
    ProponujWartosci(m_porownanie, m_opcja);
    pokazPropozycje();
}

void TfrmNowaKarta::pokazPropozycje() {
    for (std::size_t b = 0; b < m_porownanie.bloki.size(); ++b) {
        for (int ktora = 0; ktora < 2; ++ktora) {
            const WartoscNowejKarty& w = wartosc(m_porownanie.bloki[b], ktora);
            QButtonGroup& g = grupa(b, ktora);
            for (int z = 0; z < 3; ++z) {
                const bool proponowana = static_cast<int>(w.proponowana) == z;
                // The text is rebuilt from the bare source name each time, so a marker left by an
                // earlier proposal disappears.
                g.button(z)->setText(QString::fromUtf8(kZrodla[z]) +
                                     (proponowana ? kZnacznik : QString()));
            }
            // A locked value shows the current card as its source whatever wybrana holds, and
            // wybrana itself is left unchanged. The groups are exclusive, so checking one button
            // clears the other two.
            g.button(static_cast<int>(w.zablokowana ? TZrodloWartosci::zAktualnej : w.wybrana))
                ->setChecked(true);
        }
    }
    wypelnijSiatke();
}

// Rebuilds the whole table from the comparison, so a change of source shows at once in the last
// column.
void TfrmNowaKarta::wypelnijSiatke() {
    const auto f = [this](double v) { return FormatSignificant(5, 1e10, v, m_separator); };
    const auto r2 = [this](double v) { return FormatRounded(4, 2, v, m_separator).trimmed(); };
    // Drops the old rows and their items; without it each refresh would append a second copy of
    // the table.
    m_siatka->setRowCount(0);
    // Appends one row. A list shorter than four leaves the remaining cells without an item, so
    // item() returns null there, as in the "zakres" heading row.
    const auto wiersz = [this](const QStringList& komorki) {
        const int r = m_siatka->rowCount();
        m_siatka->insertRow(r);
        for (int c = 0; c < komorki.size(); ++c) {
            auto* item = new QTableWidgetItem(komorki.at(c));
            // The colour follows the text alone: "Tobl < Tkryt" turns green and "Tobl > Tkryt"
            // red. A label containing either sign would be coloured too.
            if (komorki.at(c).contains(QLatin1Char('<')))
                item->setBackground(kZielony);
            else if (komorki.at(c).contains(QLatin1Char('>')))
                item->setBackground(kCzerwony);
            m_siatka->setItem(r, c, item);
        }
    };
    for (const BlokPorownania& b : m_porownanie.bloki) {
        const bool rozstepy = b.rodzaj == BlokPorownania::bRozstepy;
        if (!b.zakres.isEmpty())
            wiersz({QStringLiteral("zakres ") + b.zakres});
        // Range blocks get a heading in place of the row with the numbers of measurements.
        if (rozstepy) {
            wiersz({QStringLiteral("Rozstęp")});
        } else {
            wiersz({QStringLiteral("n"), QString::number(b.aktualna.n),
                    QString::number(b.poprzednia.n), QString()});
        }
        wiersz({rozstepy ? (m_porownanie.rozstepProcentowy ? QStringLiteral("Średnia  R, %")
                                                           : QStringLiteral("Średnia R"))
                         : QStringLiteral("Średnia"),
                f(b.srednia.aktualna), f(b.srednia.poprzednia),
                f(WartoscDlaNowejKarty(b, b.srednia))});
        wiersz({rozstepy ? QStringLiteral("Odchylenie standardowe R")
                         : QStringLiteral("Odchylenie standardowe"),
                f(b.odchyl.aktualna), f(b.odchyl.poprzednia),
                f(WartoscDlaNowejKarty(b, b.odchyl))});
        // The tests are optional; a block without them ends after its two value rows.
        if (b.testy) {
            const PorownanieDwochKart& t = *b.testy;
            // The sign in the last column comes from the test's verdict and not from the printed
            // figures, so it stays right even when both round to the same text.
            wiersz(
                {QStringLiteral("Test T"),
                 QStringLiteral("Tobl = ") + r2(t.t.tObl) + QStringLiteral("   Tkryt = ") +
                     r2(t.t.tKryt),
                 QString(),
                 t.t.zdany ? QStringLiteral("  Tobl < Tkryt") : QStringLiteral("  Tobl > Tkryt")});
            wiersz({QStringLiteral("Test F"),
                    QStringLiteral("Fobl = ") + r2(t.f.fObl) + QStringLiteral("   Fkryt = ") +
                        r2(t.f.fKryt),
                    QString(),
                    t.f.zdany ? QStringLiteral("   Fobl < Fkryt")
                              : QStringLiteral("   Fobl > Fkryt")});
        }
    }
}

} // namespace lomira
