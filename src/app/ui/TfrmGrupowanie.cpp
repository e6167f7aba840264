/*
 * Edits one stored group of control cards and works out its normative mean and SD again after a
 * change. The constructor builds the widgets and loads the group; from then on edits and list
 * changes go through storeAndCompute, which copies the fields into m_grupa, saves the group and
 * its members, runs the computation and redraws both tables and the result line. Code that picks
 * new start values writes them into the edit fields and lets that same path read them back.
 * m_loading holds the path off while code fills the fields. After a completed pass either m_wynik
 * holds the computation or m_odmowa the reason there is none, and the report, the intermediate
 * table and the new card all depend on m_wynik.
 */
#include "app/ui/TfrmGrupowanie.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/ui/ReportTools.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/study/TLomira.h"
#include "db/substances/ReferenceMaterials.h"
#include "reports/cards/GroupReport.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ShowReport.h"
#include "reports/ui/PartnerDrop.h"
#include "reports/ui/TfrmPodglad.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Sorting is left off on purpose of the index: the handlers use a table's row number directly as
// the index into m_kandydaci or m_wybrane, so a table that reordered its rows would make them act
// on the wrong card. Single selection of whole rows fits handlers that take one current row. The
// parent owns the table.
QTableWidget* cardTable(const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    return table;
}

// The row must already exist, so callers set the row count first. The table owns the new items and
// deletes the ones they replace.
void setRow(QTableWidget* table, int r, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(r, c, new QTableWidgetItem(cells[c]));
}

// An invalid date gives an empty string, so a card without a date shows a blank cell.
QString dateText(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// m_karta is built from m_absR, and members are initialised in the order the class declares them,
// so m_absR has to stay declared before m_karta. The data module is dereferenced here and must
// exist by now. build() has to run before load(), which writes into the widgets.
TfrmGrupowanie::TfrmGrupowanie(AppContext& context, ReportTools& reports, int idGrupy,
                               QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_reports(reports)
    , m_absR(context.startupSettings().repeatedCardAbsoluteR)
    , m_karta(std::make_unique<TLomira>(context.studyEnvironment(), *context.dataModule(),
                                        context.studyPersons(), m_absR)) {
    setWindowTitle(QStringLiteral("Agregacja kart do określenia wartości normatywnych"));
    build();
    load(idGrupy);
}

// Defined here because the header only forward-declares TLomira, and the unique_ptr needs the
// complete type to delete it.
TfrmGrupowanie::~TfrmGrupowanie() = default;

// Creates and lays out the widgets, and connects the signals last so that setting up the widgets
// cannot start a save. The connections are in place before load() runs, which is why load() needs
// m_loading.
void TfrmGrupowanie::build() {
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_opis = new QLineEdit(this);
    m_opis->setMaxLength(120);
    m_data = new QDateEdit(this);
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_p = new QComboBox(this);
    // The order matters: load() and takeFields() treat index 1 as 99 and index 0 as 95.
    m_p->addItems({QStringLiteral("95"), QStringLiteral("99")});
    fields->addRow(QStringLiteral("Opis"), m_opis);
    fields->addRow(QStringLiteral("data utworz."), m_data);
    fields->addRow(QStringLiteral("P"), m_p);
    layout->addLayout(fields);

    auto* start = new QGroupBox(QStringLiteral("Dane początkowe"), this);
    auto* startLayout = new QFormLayout(start);
    // Kept as a member so that load() can show or hide the two upper-range rows, label and field
    // together.
    m_startLayout = startLayout;
    m_srednia = new QLineEdit(start);
    m_sd = new QLineEdit(start);
    m_n = new QLineEdit(start);
    m_srednia->setObjectName(QStringLiteral("srednia"));
    m_sd->setObjectName(QStringLiteral("odchylenie"));
    m_n->setObjectName(QStringLiteral("liczbaProb"));
    m_daneKarty = new QLabel(start);
    auto* fromMaterial =
        new QPushButton(QStringLiteral("Wstaw z bazy materiałow odniesienia"), start);
    auto* fromCard = new QPushButton(QStringLiteral("Wstaw z innej karty kontrolnej"), start);
    auto* clear = new QPushButton(QStringLiteral("Wyczyść"), start);
    startLayout->addRow(QStringLiteral("Średnia"), m_srednia);
    startLayout->addRow(QStringLiteral("Odchylenie std."), m_sd);
    startLayout->addRow(QStringLiteral("Liczba prób"), m_n);
    m_sredniaG = new QLineEdit(start);
    m_sdG = new QLineEdit(start);
    m_sredniaG->setObjectName(QStringLiteral("sredniaGorna"));
    m_sdG->setObjectName(QStringLiteral("odchylenieGorne"));
    startLayout->addRow(QStringLiteral("Średnia, zakres górny"), m_sredniaG);
    startLayout->addRow(QStringLiteral("Odchylenie std., zakres górny"), m_sdG);
    startLayout->addRow(m_daneKarty);
    startLayout->addRow(fromMaterial, fromCard);
    startLayout->addRow(clear);
    layout->addWidget(start);

    auto* lists = new QGroupBox(QStringLiteral("Wybór kart uwzględnianych w obliczeniach"), this);
    auto* listsLayout = new QHBoxLayout(lists);
    m_wszystkie = cardTable({QStringLiteral("Data"), QStringLiteral("Symbol"),
                             QStringLiteral("Osoba"), QStringLiteral("ID")},
                            lists);
    m_wybraneTab = cardTable({QStringLiteral("Data"), QStringLiteral("Symbol"), QStringLiteral("n"),
                              QStringLiteral("Średnia"), QStringLiteral("SD")},
                             lists);
    // Drops run the same handlers as the arrow buttons, so a dragged card meets the same duplicate
    // check and the same confirmation.
    AcceptDropsFromPartner(*m_wybraneTab, *m_wszystkie, [this] { addHighlighted(); });
    AcceptDropsFromPartner(*m_wszystkie, *m_wybraneTab, [this] { removeHighlighted(); });
    auto* moves = new QVBoxLayout;
    auto* add = new QPushButton(QStringLiteral(">"), lists);
    auto* remove = new QPushButton(QStringLiteral("<"), lists);
    auto* removeAllButton = new QPushButton(QStringLiteral("<<"), lists);
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addWidget(removeAllButton);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Wszystkie karty"), lists));
    left->addWidget(m_wszystkie);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Wybrane karty kontrolne"), lists));
    right->addWidget(m_wybraneTab);
    listsLayout->addLayout(left);
    listsLayout->addLayout(moves);
    listsLayout->addLayout(right);
    layout->addWidget(lists);

    m_wynikLabel = new QLabel(this);
    layout->addWidget(m_wynikLabel);
    auto* buttons = new QHBoxLayout;
    auto* report = new QPushButton(QStringLiteral("Raport"), this);
    auto* newCardButton = new QPushButton(QStringLiteral("Nowa karta"), this);
    auto* tableButton = new QPushButton(QStringLiteral("Wyniki pośrednie"), this);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    buttons->addStretch();
    buttons->addWidget(report);
    buttons->addWidget(newCardButton);
    buttons->addWidget(tableButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, [this] { addHighlighted(); });
    connect(remove, &QPushButton::clicked, this, [this] { removeHighlighted(); });
    connect(removeAllButton, &QPushButton::clicked, this, [this] { removeAll(); });
    connect(fromMaterial, &QPushButton::clicked, this, [this] { startFromReferenceMaterial(); });
    connect(fromCard, &QPushButton::clicked, this, [this] { startFromHighlightedCard(); });
    connect(clear, &QPushButton::clicked, this, [this] { clearStart(); });
    connect(report, &QPushButton::clicked, this, [this] { showReport(); });
    connect(newCardButton, &QPushButton::clicked, this, [this] { newCard(); });
    connect(tableButton, &QPushButton::clicked, this, [this] { saveIntermediateTable(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // editingFinished comes with Enter or when the field loses focus, not with each key, so a
    // half-typed number is not saved and computed.
    for (QLineEdit* edit : {m_opis, m_srednia, m_sd, m_n, m_sredniaG, m_sdG})
        connect(edit, &QLineEdit::editingFinished, this, [this] { storeAndCompute(); });
    // Unlike editingFinished, dateChanged and currentIndexChanged are also emitted when code sets
    // the value.
    connect(m_data, &QDateEdit::dateChanged, this, [this] { storeAndCompute(); });
    connect(m_p, &QComboBox::currentIndexChanged, this, [this] { storeAndCompute(); });
}

// Reads the group, brings the cards' statistics up to date, reads members and candidates, fills
// the fields and ends with a full pass. A failed read is reported and stops the loading at that
// point.
void TfrmGrupowanie::load(int idGrupy) {
    GroupStore store(*m_context.dataModule());
    Prompt& prompt = m_context.prompt();
    const auto row = store.Read(idGrupy);
    // Two cases end here: the read itself failed, so row holds an error, or it succeeded and found
    // no such group, so the optional inside is empty. The message tells them apart.
    if (!row || !row->has_value()) {
        prompt.error(QStringLiteral("Błąd odczytu grupy"),
                     row ? QStringLiteral("W bazie nie ma grupy o numerze %1.").arg(idGrupy)
                         : row.error());
        return;
    }
    m_grupa = **row;
    // A level other than 95 or 99 is read as 95.
    if (m_grupa.P != 99)
        m_grupa.P = 95;
    // The cards' stored statistics follow their last saves before the cards are listed.
    if (const Result<int> refreshed = OdswiezStatystykiKart(
            *m_context.dataModule(), *m_karta, OpcjeKartZUstawien(m_context.startupSettings()),
            m_grupa, QDateTime::currentDateTime());
        !refreshed)
        prompt.error(QStringLiteral("Błąd zapisu statystyk kart"), refreshed.error());
    // A failed refresh of the statistics is only reported; the lists are still read and shown.
    const auto members = store.Members(idGrupy);
    const auto candidates = store.Candidates(m_grupa);
    if (!members || !candidates) {
        prompt.error(QStringLiteral("Błąd odczytu grupy"),
                     members ? candidates.error() : members.error());
        return;
    }
    m_wybrane = *members;
    m_kandydaci = *candidates;
    // setDate and setCurrentIndex below emit signals that lead to storeAndCompute. Without the
    // flag the first of them would run takeFields while the number fields are still empty, and the
    // start values just read would be lost from m_grupa and then from the database.
    m_loading = true;
    m_opis->setText(m_grupa.opis);
    // A group without a valid date gets today's, and the pass at the end of the loading stores it.
    m_data->setDate(m_grupa.data.isValid() ? m_grupa.data : QDate::currentDate());
    m_p->setCurrentIndex(m_grupa.P == 99 ? 1 : 0);
    const QChar sep = m_context.studyEnvironment().regresja.decimalSeparator;
    // A missing value is shown as an empty field, not as 0, so that it stays apart from a real
    // zero.
    m_srednia->setText(m_grupa.srednia ? FormatShortest(*m_grupa.srednia, sep) : QString());
    m_sd->setText(m_grupa.sd ? FormatShortest(*m_grupa.sd, sep) : QString());
    m_n->setText(m_grupa.nPocz > 0 ? QString::number(m_grupa.nPocz) : QString());
    const bool zakresy = m_grupa.typ == cKartaZakresu;
    m_startLayout->setRowVisible(m_sredniaG, zakresy);
    m_startLayout->setRowVisible(m_sdG, zakresy);
    m_sredniaG->setText(m_grupa.sredniaG ? FormatShortest(*m_grupa.sredniaG, sep) : QString());
    m_sdG->setText(m_grupa.sdG ? FormatShortest(*m_grupa.sdG, sep) : QString());
    m_loading = false;
    // Opening the window therefore writes the group back as well: a stored level of 90, read as 95
    // above, is saved as 95.
    storeAndCompute();
}

// Copies the widgets into m_grupa without a message for bad input: a number that cannot be read
// becomes an absent value.
void TfrmGrupowanie::takeFields() {
    const QChar sep = m_context.studyEnvironment().regresja.decimalSeparator;
    // The settings' separator, or the point many users type anyway.
    const auto number = [sep](const QLineEdit* edit) -> std::optional<double> {
        // The first separator that parses wins. With a comma in the settings, 2,5 is read on the
        // first try, and the point is tried only after that fails.
        for (const QChar s : {sep, QChar(u'.')})
            if (const Result<double> v = ParseNumberChecked(edit->text().trimmed(), s))
                return *v;
        return std::nullopt;
    };
    m_grupa.opis = m_opis->text();
    m_grupa.data = m_data->date();
    m_grupa.P = m_p->currentIndex() == 1 ? 99 : 95;
    m_grupa.srednia = number(m_srednia);
    m_grupa.sd = number(m_sd);
    // For the other kinds of group the upper-range fields are hidden, so their text is ignored and
    // both values are stored as absent.
    const bool zakresy = m_grupa.typ == cKartaZakresu;
    m_grupa.sredniaG = zakresy ? number(m_sredniaG) : std::nullopt;
    m_grupa.sdG = zakresy ? number(m_sdG) : std::nullopt;
    // Accepts whole numbers from 0 to 32767 and turns anything else into 0: "12" gives 12, while
    // "", "abc", "-3" and "40000" give 0. A stored 0 is shown as an empty field, and computed()
    // later refuses it.
    bool ok = false;
    const int n = m_n->text().trimmed().toInt(&ok);
    m_grupa.nPocz = ok && n >= 0 && n <= 32767 ? n : 0;
}

// The order is fixed: fields, group row, members, computation. ObliczGrupe is given the group's
// id, not m_grupa or m_wybrane, so both have to be in the database before it runs. A failed save
// is reported and ends the pass before the computation.
void TfrmGrupowanie::storeAndCompute() {
    // Id 0 is refused too, so nothing is saved or computed for a group without a number.
    if (m_loading || m_grupa.id == 0)
        return;
    takeFields();
    GroupStore store(*m_context.dataModule());
    if (const Status saved = store.Save(m_grupa); !saved) {
        m_context.prompt().error(QStringLiteral("Błąd zapisu grupy"), saved.error());
        return;
    }
    if (const Status saved = store.SaveMembers(m_grupa, m_wybrane); !saved) {
        m_context.prompt().error(QStringLiteral("Błąd zapisu grupy"), saved.error());
        return;
    }
    // Both are emptied first, so a refusal cannot leave an older result standing and a success
    // cannot leave an older reason.
    m_wynik.reset();
    m_odmowa.clear();
    Result<WynikGrupy> w =
        ObliczGrupe(*m_context.dataModule(), *m_karta,
                    OpcjeKartZUstawien(m_context.startupSettings()), m_grupa.id, true);
    if (w) {
        m_wynik = std::move(w).value();
        // The computation's own member list replaces the chosen one because it carries the
        // odrzucSre and odrzucOdc flags that showLists turns into strike-outs. Its order also has
        // to match the numbering of obliczenie.karta().
        m_wybrane = m_wynik->skladniki;
        // Only the computed values are taken over; the rest of m_grupa stays as the fields gave
        // it. showLists and newCard read these values only while m_wynik is set.
        m_grupa.wyliczSr = m_wynik->grupa.wyliczSr;
        m_grupa.wyliczSd = m_wynik->grupa.wyliczSd;
        m_grupa.wyliczSrG = m_wynik->grupa.wyliczSrG;
        m_grupa.wyliczSdG = m_wynik->grupa.wyliczSdG;
    } else {
        // Kept for showLists, which puts it in the result line, and for computed(), which gives it
        // as the reason.
        m_odmowa = w.error();
    }
    showLists();
}

void TfrmGrupowanie::showLists() {
    // Names the source of the start values: the card when opcZerowa is 1, otherwise the reference
    // material. After clearStart both texts are empty and so is the label.
    m_daneKarty->setText(m_grupa.opcZerowa == 1 ? m_grupa.daneKarty : m_grupa.symbolWz);
    m_wszystkie->setRowCount(static_cast<int>(m_kandydaci.size()));
    for (int r = 0; r < static_cast<int>(m_kandydaci.size()); ++r) {
        const TSkladnikGrupy& c = m_kandydaci[static_cast<std::size_t>(r)];
        setRow(m_wszystkie, r,
               {dateText(c.data), c.symbol, c.nazwisko, QString::number(c.idKarty)});
    }
    const QChar sep = m_context.studyEnvironment().regresja.decimalSeparator;
    m_wybraneTab->setRowCount(static_cast<int>(m_wybrane.size()));
    for (int r = 0; r < static_cast<int>(m_wybrane.size()); ++r) {
        const TSkladnikGrupy& m = m_wybrane[static_cast<std::size_t>(r)];
        // Without a computation the n, mean and SD cells stay blank, so figures of an earlier pass
        // are not shown beside the present cards.
        QStringList cells{dateText(m.data), m.symbol, QString(), QString(), QString()};
        if (m_wynik) {
            // karta() counts from 1 while the rows count from 0: row 0 shows karta(1), row 2 shows
            // karta(3).
            const TLomiraP& k = m_wynik->obliczenie.karta(r + 1);
            cells[2] = QString::number(k.n);
            cells[3] = FormatSignificant(4, 1e10, k.srednia, sep);
            cells[4] = FormatSignificant(4, 1e10, k.odchyl, sep);
        }
        setRow(m_wybraneTab, r, cells);
        if (!m_wynik)
            continue;
        // A mean or SD the group left out is struck out.
        for (const auto& [column, left] : {std::pair{3, m.odrzucSre}, std::pair{4, m.odrzucOdc}}) {
            // setRow has just put fresh items in the row, so a strike-out from an earlier pass is
            // already gone and the font starts plain.
            QFont font = m_wybraneTab->item(r, column)->font();
            font.setStrikeOut(left);
            m_wybraneTab->item(r, column)->setFont(font);
        }
    }
    if (!m_wynik) {
        m_wynikLabel->setText(m_odmowa);
        return;
    }
    // The optional mean and SD are dereferenced only when the matching jest_ test is true, which
    // relies on that test going together with a set value. Either one can be missing alone, and
    // its place is then taken by a "brak" text.
    const Toblicz_grupe& g = m_wynik->obliczenie;
    QStringList parts{QStringLiteral("Wyliczone wartości normatywne:")};
    parts << (g.jest_wspolna_srednia() ? QStringLiteral("średnia = ") +
                                             FormatSignificant(5, 1e10, *m_grupa.wyliczSr, sep)
                                       : QStringLiteral("brak wspólnej średniej"));
    parts << (g.jest_wspolne_odchyl() ? QStringLiteral("odchylenie std. = ") +
                                            FormatSignificant(5, 1e10, *m_grupa.wyliczSd, sep)
                                      : QStringLiteral("brak wspólnego odchylenia"));
    if (m_wynik->gorny)
        parts << QStringLiteral("; zakres górny: średnia = ") +
                     FormatSignificant(5, 1e10, m_grupa.wyliczSrG.value_or(0), sep) +
                     QStringLiteral(" odchylenie std. = ") +
                     FormatSignificant(5, 1e10, m_grupa.wyliczSdG.value_or(0), sep);
    else if (!m_wynik->odmowaGorna.isEmpty())
        parts << QStringLiteral("; zakres górny: ") + m_wynik->odmowaGorna;
    // The upper range adds its values when it was computed, its reason when it was refused, and
    // nothing when neither is there.
    m_wynikLabel->setText(parts.join(QLatin1Char(' ')));
}

// Chooses the current candidate and runs a full pass. The candidate stays in the left table, so
// choosing it again is possible and has to be caught.
void TfrmGrupowanie::addHighlighted() {
    // currentRow() is -1 when no row is current.
    const int r = m_wszystkie->currentRow();
    if (r < 0 || r >= static_cast<int>(m_kandydaci.size()))
        return;
    const TSkladnikGrupy& card = m_kandydaci[static_cast<std::size_t>(r)];
    // Cards are the same when their idKarty is the same; date and symbol are not compared.
    for (const TSkladnikGrupy& m : m_wybrane)
        if (m.idKarty == card.idKarty) {
            m_context.prompt().information(QStringLiteral("Ta karta już została wybrana"));
            return;
        }
    // card refers into m_kandydaci, so growing m_wybrane here does not invalidate it.
    m_wybrane.push_back(card);
    storeAndCompute();
}

void TfrmGrupowanie::removeHighlighted() {
    const int r = m_wybraneTab->currentRow();
    if (r < 0 || r >= static_cast<int>(m_wybrane.size()))
        return;
    // This reference serves the question only. The erase below and the new list from
    // storeAndCompute both end its validity, so it must not be used after them.
    const TSkladnikGrupy& m = m_wybrane[static_cast<std::size_t>(r)];
    if (!m_context.prompt().askYesNo(QStringLiteral("Potwierdzenie"),
                                     QStringLiteral("Usunąć z listy ocenianych kartę ") +
                                         dateText(m.data) + QLatin1Char(' ') + m.symbol))
        return;
    m_wybrane.erase(m_wybrane.begin() + r);
    storeAndCompute();
}

// With nothing chosen it returns before asking, so the user is not asked to confirm an empty
// action.
void TfrmGrupowanie::removeAll() {
    if (m_wybrane.empty() ||
        !m_context.prompt().askYesNo(QStringLiteral("Potwierdzenie"),
                                     QStringLiteral("Usunąć wszystkie oceniane karty")))
        return;
    m_wybrane.clear();
    storeAndCompute();
}

// Takes the mean, SD and n of the highlighted candidate as the group's start values. The card does
// not join the chosen ones, and a card already among them is refused. Both possible reads come
// before the first change to m_grupa, so a failed read leaves the group and the fields as they
// were.
void TfrmGrupowanie::startFromHighlightedCard() {
    const int r = m_wszystkie->currentRow();
    if (r < 0 || r >= static_cast<int>(m_kandydaci.size()))
        return;
    const TSkladnikGrupy& c = m_kandydaci[static_cast<std::size_t>(r)];
    for (const TSkladnikGrupy& m : m_wybrane)
        if (m.idKarty == c.idKarty) {
            m_context.prompt().information(QStringLiteral("Nie można wybrać tej karty"));
            return;
        }
    const Result<TLomiraP> k =
        CzytajKarteGrupy(*m_karta, OpcjeKartZUstawien(m_context.startupSettings()), c.idKarty);
    if (!k) {
        m_context.prompt().error(QStringLiteral("Błąd przy obliczeniu karty"), k.error());
        return;
    }
    std::optional<TLomiraP> gorny;
    if (m_grupa.typ == cKartaZakresu) {
        // A group of type cKartaZakresu needs a second reading of the same card, with zGorny, for
        // the upper range's own mean and SD.
        const Result<TLomiraP> g = CzytajKarteGrupy(
            *m_karta, OpcjeKartZUstawien(m_context.startupSettings()), c.idKarty, zGorny);
        if (!g) {
            m_context.prompt().error(QStringLiteral("Błąd przy obliczeniu karty"), g.error());
            return;
        }
        gorny = *g;
    }
    const QChar sep = m_context.studyEnvironment().regresja.decimalSeparator;
    // Marks a card as the source, which makes showLists show the text built below.
    m_grupa.opcZerowa = 1;
    m_grupa.idKartyZ = c.idKarty;
    m_grupa.daneKarty =
        c.symbol + QLatin1Char(' ') + dateText(c.data) + QLatin1Char(' ') + c.nazwisko;
    m_loading = true;
    // The mean is rounded to 5 significant digits and the SD to 3: 12.34567 becomes 12.346 and
    // 0.123456 becomes 0.123. takeFields reads these texts back, so the group is stored and
    // computed with the rounded numbers, not the card's full ones.
    m_srednia->setText(FormatShortest(RoundSignificant(5, k->srednia), sep));
    m_sd->setText(FormatShortest(RoundSignificant(3, k->odchyl), sep));
    m_n->setText(QString::number(k->n));
    if (gorny) {
        m_sredniaG->setText(FormatShortest(RoundSignificant(5, gorny->srednia), sep));
        m_sdG->setText(FormatShortest(RoundSignificant(3, gorny->odchyl), sep));
    }
    m_loading = false;
    storeAndCompute();
}

// Takes the start mean from a reference material of the group's idWsk. Cancelling the choice, an
// empty list and a failed read all leave the group unchanged.
void TfrmGrupowanie::startFromReferenceMaterial() {
    Prompt& prompt = m_context.prompt();
    std::vector<Twzorzec> materials;
    // This read reports failure by throwing DatabaseError, unlike the GroupStore calls, which
    // return a result to test.
    try {
        materials = ReadReferenceMaterials(*m_context.dataModule(), m_grupa.idWsk);
    } catch (const DatabaseError& error) {
        prompt.error(QStringLiteral("Błąd odczytu materiałów odniesienia"), error.message());
        return;
    }
    if (materials.empty()) {
        prompt.information(QStringLiteral("Brak materiałów odniesienia dla tej substancji"));
        return;
    }
    const QChar sep = m_context.studyEnvironment().regresja.decimalSeparator;
    QStringList lines;
    // One line per material in the same order, because the position the user picks is used as the
    // index into materials.
    for (const Twzorzec& m : materials)
        lines << m.symbol + QStringLiteral("  ") + m.producent + QStringLiteral("  ") +
                     FormatShortest(m.srednia, sep);
    const std::optional<int> chosen = prompt.chooseItem(QStringLiteral("Materiały odniesienia"),
                                                        QStringLiteral("Materiał"), lines, 0);
    if (!chosen)
        return;
    const Twzorzec& m = materials.at(static_cast<std::size_t>(*chosen));
    // The card source is cleared along with the switch, so the group does not keep a card's id and
    // text beside the material's.
    m_grupa.opcZerowa = 0;
    m_grupa.idWzorca = m.id;
    m_grupa.symbolWz = m.symbol;
    m_grupa.idKartyZ = 0;
    m_grupa.daneKarty.clear();
    m_loading = true;
    // Only the mean comes from the material, unrounded. SD and n keep what their fields hold, so
    // with an empty n field computed() still refuses until the user enters one.
    m_srednia->setText(FormatShortest(m.srednia, sep));
    if (m_grupa.typ == cKartaZakresu)
        m_sredniaG->setText(FormatShortest(m.srednia_g, sep));
    m_loading = false;
    storeAndCompute();
}

// Drops the start values and both possible sources without asking; description, date, level and
// chosen cards stay. The emptied fields become absent values and an n of 0 in the pass that
// follows, so report, table and new card are refused until n is entered again.
void TfrmGrupowanie::clearStart() {
    m_grupa.opcZerowa = 0;
    m_grupa.idKartyZ = m_grupa.idWzorca = 0;
    m_grupa.daneKarty.clear();
    m_grupa.symbolWz.clear();
    m_loading = true;
    for (QLineEdit* edit : {m_srednia, m_sd, m_n, m_sredniaG, m_sdG})
        edit->clear();
    m_loading = false;
    storeAndCompute();
}

// Stops at the first condition that fails, so the user gets one message at a time. A return of
// true guarantees that m_wynik is set, and the callers dereference it without a test of their own.
bool TfrmGrupowanie::computed(const QString& noMembers) {
    Prompt& prompt = m_context.prompt();
    if (m_wybrane.empty()) {
        prompt.warning(QStringLiteral("Nie wybrano kart do porównania"), noMembers);
        return false;
    }
    // An n of 1 is refused and 2 passes; an unreadable n arrives here as 0.
    if (m_grupa.nPocz <= 1) {
        prompt.warning(
            QStringLiteral("Liczba prób dla wartości początkowych musi być większa od 1 "),
            QStringLiteral("n<=1"));
        return false;
    }
    if (!m_wynik) {
        prompt.warning(QStringLiteral("Błąd w czasie obliczania lub brak danych"), m_odmowa);
        return false;
    }
    return true;
}

// Prints into the report script held by m_reports and then shows that script in its preview. The
// upper range goes as a pointer into m_wynik, null when the group has none.
void TfrmGrupowanie::showReport() {
    if (!computed(QStringLiteral("Porównanie nie jest możliwe")))
        return;
    ReportScript& script = m_reports.script();
    PrintGroupReport(script, m_wynik->obliczenie,
                     CardReportSettingsZUstawien(m_context.startupSettings(),
                                                 ReadProgramFonts(m_reports.userSettings())),
                     m_context.studyEnvironment().regresja.decimalSeparator,
                     m_wynik->gorny ? &*m_wynik->gorny : nullptr);
    ShowReport(script, m_reports.preview());
}

void TfrmGrupowanie::saveIntermediateTable() {
    if (!computed(QStringLiteral("Porównanie nie jest możliwe")))
        return;
    Prompt& prompt = m_context.prompt();
    const std::optional<QString> path = prompt.chooseSaveFile(
        QStringLiteral("Zapis wyników pośrednich obliczeń"),
        QDir(m_context.folders().ProgramFolder()).filePath(QStringLiteral("wyniki_posrednie.txt")),
        QStringLiteral("Pliki tekstowe|*.txt"), QStringLiteral("txt"));
    // No path means the user cancelled, and nothing is written.
    if (!path)
        return;
    if (const Status saved = m_wynik->obliczenie.ZapiszTabelePosrednia(*path); !saved)
        prompt.error(QStringLiteral("Błąd zapisu pliku"), saved.error());
}

// Asks for more than the report does: a group with a computation but without a common mean or SD
// can be printed, yet gives no new card.
void TfrmGrupowanie::newCard() {
    if (!computed(QStringLiteral("Brak kart do określenia wartości normatywnych")))
        return;
    Prompt& prompt = m_context.prompt();
    const Toblicz_grupe& pass = m_wynik->obliczenie;
    // The optionals are tested as well as the pass's own answers because both are dereferenced
    // below.
    if (!pass.jest_wspolne_odchyl() || !pass.jest_wspolna_srednia() || !m_grupa.wyliczSr ||
        !m_grupa.wyliczSd) {
        prompt.warning(QStringLiteral("Nowa karta"),
                       QStringLiteral("Nie można utworzyć nowej karty - nie wyliczono wartości "
                                      "normatywnych"));
        return;
    }
    if (!prompt.askYesNo(QStringLiteral("Utworzyć nową kartę?"),
                         QStringLiteral("Zostanie utworzona nowa karta na podstawie obliczonych "
                                        "wartości normatywnych")))
        return;
    // The values follow the field order of NormyNowejKarty: mean, SD, then the upper range's two,
    // which may be absent.
    m_normyNowejKarty = {*m_grupa.wyliczSr, *m_grupa.wyliczSd, m_grupa.wyliczSrG,
                         m_grupa.wyliczSdG};
    // "Zamknij" also ends in accept(), so the dialog's result code does not tell whether a card is
    // wanted; the caller has to look at normyNowejKarty(), which is set only on this path.
    accept();
}

} // namespace lomira
