/*
 * Drives the calculation window on a stored curve the way a user does: it presses buttons found by
 * their text, types into the grid and reads back what the window shows. Each test builds its
 * window with okno() and works on the X page, which turns readings into X values, or on the Y
 * page, which goes the other way. Results are checked in the grid, the prompts, the report caught
 * by RecordingViewer and the tables OBLICZX (one row per set) and OBLICZ1 (its readings and
 * results). Windows share the fixture's curve and database, so a set stored through one can be
 * looked up in the next.
 */
#include "app/ui/TfrmOblicz.h"

#include "StoredCurveFixture.h"
#include "app/ui/ObliczXPage.h"
#include "app/ui/ObliczYPage.h"
#include "db/SqlStatement.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;

namespace {

QPushButton* button(QWidget& parent, const QString& text) {
    // The text must match exactly, mnemonic sign included, so "&Oblicz" and "Oblicz" are different
    // buttons. ADD_FAILURE marks the test as failed without returning, so it also fits a function
    // that returns a value.
    for (QPushButton* b : parent.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

QStringList row(const QTableWidget& grid, int r) {
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c) {
        // A cell without an item reads as an empty text, the same as a blank one.
        texts << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
    }
    return texts;
}

// Keeps the plain text of every report it is asked to show.
class RecordingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray&) override {
        // The text is copied out during the call, so the checks do not depend on how long the
        // document lives.
        shown << document.toPlainText();
    }
    QStringList shown;
};

class TfrmObliczTest : public lomira::test::StoredCurveFixture {
protected:
    std::unique_ptr<TfrmOblicz> okno(bool tylkoPrzegladanie = false) {
        // Each call makes a new window over the same curve, database, person list and viewer, so a
        // second window starts from what the first one stored.
        auto w = std::make_unique<TfrmOblicz>(*krzywa, *db, lista, tylkoPrzegladanie, prompt,
                                              script, viewer);
        EXPECT_TRUE(w->przygotuj());
        return w;
    }

    ReportScript script;
    RecordingViewer viewer;
};

} // namespace

TEST_F(TfrmObliczTest, TypedSetIsComputedStoredAndShownAgain) {
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    // The spin boxes are told apart only by position: readings first, samples second. They shape
    // the grid, so they are set before anything is typed into it.
    const QList<QSpinBox*> spins = x.findChildren<QSpinBox*>();
    ASSERT_EQ(spins.size(), 2);
    spins[0]->setValue(3); // readings
    spins[1]->setValue(2); // samples
    x.findChild<QLineEdit*>()->setText(QStringLiteral("seria ś"));
    QTableWidget& grid = *x.siatka();
    // One column for the sample number, three for the readings and three for the results: X, its
    // standard uncertainty and the expanded one.
    ASSERT_EQ(grid.columnCount(), 7);
    const QString typed[2][3] = {
        {QStringLiteral("0,250"), QStringLiteral("0,254"), QStringLiteral("0,247")},
        {QStringLiteral("0,45"), QString(), QString()}};
    for (int n = 0; n < 2; ++n) {
        for (int k = 0; k < 3; ++k) {
            // Column 0 holds the sample number, so reading k goes to column k + 1. The second
            // sample gets one reading and leaves two cells empty.
            grid.item(n, k + 1)->setText(typed[n][k]);
        }
    }
    button(x, QStringLiteral("Oblicz"))->click();
    const QStringList first = row(grid, 0);
    // The first sample's mean is 0.751 / 3 = 0.25033. With the equation checked in the report
    // below, X = (0.25033 - 0.0019) / 0.100233 = 2.479. The second sample's mean is its single
    // reading: (0.45 - 0.0019) / 0.100233 = 4.471.
    EXPECT_EQ(first.at(4).trimmed(), QStringLiteral("2,479"));
    EXPECT_EQ(first.at(5).trimmed(), QStringLiteral("0,0125"));
    EXPECT_EQ(first.at(6).trimmed(), QStringLiteral("±      0,040"));
    EXPECT_EQ(row(grid, 1).at(4).trimmed(), QStringLiteral("4,471"));
    button(x, QStringLiteral("Zapisz"))->click();
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    // A successful save ends the editing: the session leaves its edit state and the grid is
    // locked.
    EXPECT_FALSE(x.sesja().edycja());
    EXPECT_FALSE(grid.isEnabled());
    const QList<QStringList> stored{row(grid, 0), row(grid, 1)};

    auto again = okno();
    ObliczXPage& y = *again->stronaX();
    ASSERT_EQ(y.lista()->rowCount(), 1);
    EXPECT_EQ(y.lista()->item(0, 3)->text(), QStringLiteral("seria ś"));
    y.lista()->selectRow(0);
    const QStringList shown0 = row(*y.siatka(), 0);
    // Readings come back as numbers, not as the typed text: 0,250 returns as 0,25.
    EXPECT_EQ(shown0.mid(0, 4), (QStringList{QStringLiteral("1"), QStringLiteral("0,25"),
                                             QStringLiteral("0,254"), QStringLiteral("0,247")}));
    EXPECT_EQ(shown0.mid(4), stored[0].mid(4));
    // The two readings left out come back as empty cells, not as zeros.
    EXPECT_EQ(row(*y.siatka(), 1),
              (QStringList{QStringLiteral("2"), QStringLiteral("0,45"), QString(), QString(),
                           stored[1].at(4), stored[1].at(5), stored[1].at(6)}));

    button(y, QStringLiteral("Wydruk"))->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    QStringList printed;
    // Runs of blanks are collapsed, so the grid's padded "±      0,040" can be looked for as "±
    // 0,040" below.
    for (const QString& line : viewer.shown.front().split(QLatin1Char('\n'))) {
        printed << line.simplified();
    }
    EXPECT_TRUE(
        printed.contains(QStringLiteral("Wyniki obliczeń w dniu %1 seria ś")
                             .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))))
        << printed.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Równanie: Y = 0,0019 +0,100233 * X")))
        << printed.join(QLatin1Char('|')).toStdString();
    const QString text = printed.join(QLatin1Char(' '));
    for (const char* cell : {"Średnia", "0,2503", "2,479", "0,0125", "± 0,040", "4,471"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(cell))) << cell;
    }

    // The confirmation is answered in advance, because click() returns only after the button's
    // handler has finished.
    prompt.answer(true);
    button(y, QStringLiteral("Usuń"))->click();
    EXPECT_EQ(y.lista()->rowCount(), 0);
    // Deleting a set has to take its readings and results along, not only its line in the list.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZ1")), 0);
}

TEST_F(TfrmObliczTest, ViewingOnlyComputesButWritesNothing) {
    auto w = okno(true);
    ObliczXPage& x = *w->stronaX();
    // Viewing only blocks what would alter the database, deleting and saving, but still lets a new
    // set be computed.
    EXPECT_TRUE(button(x, QStringLiteral("Dodaj nową sesję"))->isEnabled());
    EXPECT_FALSE(button(x, QStringLiteral("Usuń"))->isEnabled());
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    x.siatka()->item(0, 1)->setText(QStringLiteral("0,3"));
    button(x, QStringLiteral("Oblicz"))->click();
    // With one reading per sample the columns start with number, reading and X, so column 2 holds
    // the result.
    EXPECT_FALSE(row(*x.siatka(), 0).at(2).isEmpty());
    EXPECT_FALSE(button(x, QStringLiteral("Zapisz"))->isEnabled());
    // A click on a disabled button does nothing, so zapisz() is called directly to show that the
    // page itself refuses to write.
    x.zapisz();
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 0);
}

TEST_F(TfrmObliczTest, QuadraticSetShowsNoUncertaintyColumns) {
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    // The combo box index equals the formula's constant. With one reading, a quadratic leaves
    // three columns, number, reading and X; kOdzera adds the two uncertainties and makes five.
    x.findChild<QComboBox*>()->setCurrentIndex(kWielomian2st);
    EXPECT_EQ(x.siatka()->columnCount(), 3);
    x.findChild<QComboBox*>()->setCurrentIndex(kOdzera);
    EXPECT_EQ(x.siatka()->columnCount(), 5);
}

TEST_F(TfrmObliczTest, EditAndDeleteWithoutASetSayNoData) {
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Edytuj"))->click();
    button(x, QStringLiteral("Usuń"))->click();
    // Each press without a chosen set gives one message. The size is asserted first because the
    // checks below index into the list.
    ASSERT_EQ(prompt.shown().size(), 2U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Brak danych"));
    EXPECT_EQ(prompt.shown()[1].caption, QStringLiteral("Brak danych"));
}

TEST_F(TfrmObliczTest, YPageListsCalculationsUnderTheirFormulaAndCountsThem) {
    auto w = okno();
    ObliczYPage& y = *w->stronaY();
    y.findChild<QLineEdit*>()->setText(QStringLiteral("2,5"));
    // The second calculation under the same formula adds only a result line, while the change of
    // formula further down brings a heading too. The five lines are heading, result, result,
    // heading, result.
    button(y, QStringLiteral("&Oblicz"))->click();
    button(y, QStringLiteral("&Oblicz"))->click();
    for (QRadioButton* radio : y.findChildren<QRadioButton*>()) {
        if (radio->text() == FormulaNames().at(kOdzera)) {
            radio->setChecked(true);
        }
    }
    button(y, QStringLiteral("&Oblicz"))->click();
    QListWidget& lines = *y.lista();
    ASSERT_EQ(lines.count(), 5);
    EXPECT_TRUE(lines.item(0)->text().startsWith(QStringLiteral("Y =")));
    EXPECT_TRUE(lines.item(1)->text().startsWith(QStringLiteral("X = 2,5        Y = ")));
    EXPECT_TRUE(lines.item(3)->text().startsWith(QStringLiteral("Y =")));
    // The label is found by its first word because the rest of the text changes with the count.
    const auto counter = [&y] {
        for (QLabel* label : y.findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Wykonano"))) {
                return label->text();
            }
        }
        return QString();
    };
    // Headings are not counted: five lines hold three calculations. The noun follows the Polish
    // plural, "obliczenia" after 2 and 3 but "obliczeń" after 0.
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 3 obliczenia"));
    button(y, QStringLiteral("Wydruk"))->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    QStringList printed;
    for (const QString& line : viewer.shown.front().split(QLatin1Char('\n'))) {
        printed << line.trimmed();
    }
    EXPECT_EQ(printed.mid(0, 1),
              QStringList{QStringLiteral("Wyniki obliczeń w dniu %1")
                              .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))});
    EXPECT_TRUE(printed.at(1).startsWith(QStringLiteral("Lomira kalibracji z dnia ")));
    for (int i = 0; i < lines.count(); ++i) {
        // The list pads X and Y apart while the report keeps single blanks. The printed lines were
        // only trimmed, so the list's text is simplified before it is looked for.
        EXPECT_TRUE(printed.contains(lines.item(i)->text().simplified())) << i;
    }
    // Row 1 is a result; row 0 is the heading of its formula.
    lines.setCurrentRow(1);
    button(y, QStringLiteral("&Usuń wybraną poz. (Del)"))->click();
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 2 obliczenia"));
    button(y, QStringLiteral("Usuń wszystko"))->click();
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 0 obliczeń"));
}

namespace {

// The rows of a query, each as its values' texts (a real with up to ten decimals).
std::vector<QStringList> storedRows(TDataM& db, const QString& sql) {
    QSqlQuery q = db.select(SqlStatement(sql));
    std::vector<QStringList> rows;
    // Rows keep the order the query gives, so a check by position needs an ORDER BY. Fixed
    // decimals let reals be compared as text: 0.25 becomes 0.2500000000.
    while (q.next()) {
        QStringList values;
        for (int c = 0; c < q.record().count(); ++c) {
            const QVariant v = q.value(c);
            values << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 10)
                                                       : v.toString());
        }
        rows.push_back(values);
    }
    return rows;
}

} // namespace

// What the panel and the grid hold is what the database keeps, row by row; an edit
// given up with "&Anuluj" leaves the stored set and shows it again.
TEST_F(TfrmObliczTest, EveryChoiceOfThePanelIsStoredAndCancelKeepsIt) {
    TDaneOsoby kowalska;
    kowalska.id = 1;
    kowalska.nazwisko = QStringLiteral("Kowalska");
    kowalska.imie = QStringLiteral("Anna");
    TDaneOsoby nowak;
    nowak.id = 2;
    nowak.nazwisko = QStringLiteral("Nowak");
    lista.setPersons({nowak, kowalska});
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    auto* wzor = x.findChild<QComboBox*>();
    wzor->setCurrentIndex(kOdzera);
    const QList<QSpinBox*> spins = x.findChildren<QSpinBox*>();
    spins[0]->setValue(2);
    spins[1]->setValue(2);
    // The first combo box holds the formulas, the second the persons. The person is then looked up
    // by ID, so the place of the name in the list does not matter.
    QComboBox* osoba = x.findChildren<QComboBox*>().at(1);
    osoba->setCurrentIndex(osoba->findData(1));
    x.findChild<QDateEdit*>()->setDate(QDate(2026, 2, 3));
    x.findChild<QLineEdit*>()->setText(QStringLiteral("próbki ścieków"));
    QTableWidget& grid = *x.siatka();
    ASSERT_EQ(grid.columnCount(), 6);
    const char* typed[2][2] = {{"0,25", "0,254"}, {"0,4", "0,41"}};
    for (int n = 0; n < 2; ++n)
        for (int k = 0; k < 2; ++k)
            grid.item(n, k + 1)->setText(QString::fromUtf8(typed[n][k]));
    button(x, QStringLiteral("Oblicz"))->click();
    button(x, QStringLiteral("Zapisz"))->click();
    ASSERT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();

    const QString header = QStringLiteral(
        "SELECT ID_BAD, DATA, ID_OSOBY, OSOBA, NAPIS, WZOR, ILE_PROB, ILE_POWT FROM OBLICZX");
    const std::vector<QStringList> sets = storedRows(*db, header);
    ASSERT_EQ(sets.size(), 1U);
    // The person is kept twice, as an ID and as a full name; the name lets a set show its person
    // after that person has left the list. The formula kOdzera is kept as 0.
    EXPECT_EQ(sets[0],
              (QStringList{QStringLiteral("15"), QStringLiteral("2026-02-03"), QStringLiteral("1"),
                           lista.fullName(1), QStringLiteral("próbki ścieków"), QStringLiteral("0"),
                           QStringLiteral("2"), QStringLiteral("2")}));
    const QString values =
        QStringLiteral("SELECT TYP, N, POWT, ODCZYT FROM OBLICZ1 ORDER BY TYP, N, POWT");
    const std::vector<QStringList> stored = storedRows(*db, values);
    // Two readings for each of two samples and three results for each sample: 4 + 6 = 10 rows. TYP
    // is 0 for readings and 1, 2 and 3 for X, U and u.
    ASSERT_EQ(stored.size(), 10U);
    std::vector<QStringList> readings(stored.begin(), stored.begin() + 4);
    EXPECT_EQ(readings, (std::vector<QStringList>{
                            {"0", "1", "1", "0.2500000000"},
                            {"0", "1", "2", "0.2540000000"},
                            {"0", "2", "1", "0.4000000000"},
                            {"0", "2", "2", "0.4100000000"},
                        }));
    // The results are kept unrounded: the grid's texts are the stored values rounded
    // to the digits shown. Rows: X of each sample, then U, then u.
    const auto expectShown = [](const QString& storedValue, QString shown) {
        // The tolerance is half a unit of the last digit shown: "2,479" has three decimals and
        // allows 0.0005, while a text without a comma allows 0.5. The text is taken by value
        // because it is altered on the way.
        shown = shown.remove(u'±').trimmed();
        const qsizetype comma = shown.indexOf(u',');
        const int decimals = comma < 0 ? 0 : static_cast<int>(shown.size() - comma - 1);
        EXPECT_NEAR(storedValue.toDouble(), shown.replace(u',', u'.').toDouble(),
                    0.5 * std::pow(10.0, -decimals))
            << shown.toStdString();
    };
    for (int n = 0; n < 2; ++n) {
        const auto sample = static_cast<std::size_t>(n);
        // Results follow the four readings in pairs, so kind 1 starts at row 4, kind 2 at 6 and
        // kind 3 at 8. They belong to the whole sample, hence POWT 0.
        for (std::size_t kind = 1; kind <= 3; ++kind)
            EXPECT_EQ(
                stored[2 + 2 * kind + sample].mid(0, 3),
                (QStringList{QString::number(kind), QString::number(n + 1), QStringLiteral("0")}));
        // The table and the grid order the uncertainties differently: U is stored before u but
        // stands in column 5, after u in column 4.
        expectShown(stored[4 + sample].at(3), grid.item(n, 3)->text());
        expectShown(stored[6 + sample].at(3), grid.item(n, 5)->text());
        expectShown(stored[8 + sample].at(3), grid.item(n, 4)->text());
    }

    const QList<QStringList> shown{row(grid, 0), row(grid, 1)};
    button(x, QStringLiteral("Edytuj"))->click();
    grid.item(0, 1)->setText(QStringLiteral("0,9"));
    // One sample fewer would leave a single row, so the two rows expected after the cancel show
    // that the grid went back to the stored shape.
    spins[1]->setValue(1);
    x.findChild<QLineEdit*>()->setText(QStringLiteral("inna"));
    button(x, QStringLiteral("&Anuluj"))->click();
    EXPECT_EQ(storedRows(*db, header), sets);
    EXPECT_EQ(storedRows(*db, values), stored);
    EXPECT_EQ(grid.rowCount(), 2);
    // Columns 0 to 2 are the sample number and its two readings; the 0,9 typed over the first
    // reading must be gone.
    EXPECT_EQ(row(grid, 0).mid(0, 3), shown[0].mid(0, 3));
    EXPECT_EQ(row(grid, 1).mid(0, 3), shown[1].mid(0, 3));
    EXPECT_EQ(x.findChild<QLineEdit*>()->text(), QStringLiteral("próbki ścieków"));
    EXPECT_EQ(osoba->currentData().toInt(), 1);
}

// A set made by someone the persons list no longer has keeps its person when it is
// edited: the choice shows the stored name instead of falling to the first person.
TEST_F(TfrmObliczTest, ASetKeepsAPersonNoLongerListedWhenItIsEdited) {
    {
        // The set is stored through the session directly, because person 9 is not in the list the
        // window offers.
        ObliczeniaXSesja sesja(*krzywa, *db);
        sesja.nowy(QDate(2026, 1, 5), 9, QStringLiteral("Ewa Zielińska"));
        sesja.ustawKomorke(0, 0, QStringLiteral("0,3"));
        ASSERT_TRUE(sesja.oblicz());
        ASSERT_TRUE(sesja.zapisz());
    }
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    ASSERT_EQ(x.lista()->rowCount(), 1);
    x.lista()->selectRow(0);
    button(x, QStringLiteral("Edytuj"))->click();
    QComboBox* osoba = x.findChildren<QComboBox*>().at(1);
    EXPECT_EQ(osoba->currentText(), QStringLiteral("Ewa Zielińska"));
    x.findChild<QLineEdit*>()->setText(QStringLiteral("poprawiony opis"));
    button(x, QStringLiteral("Oblicz"))->click();
    button(x, QStringLiteral("Zapisz"))->click();
    ASSERT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(storedRows(*db, QStringLiteral("SELECT ID_OSOBY, OSOBA, NAPIS FROM OBLICZX")),
              (std::vector<QStringList>{{QStringLiteral("9"), QStringLiteral("Ewa Zielińska"),
                                         QStringLiteral("poprawiony opis")}}));

    // A new set is given a person of the list, not the one kept for the old set.
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    EXPECT_EQ(osoba->currentData().toInt(), 2);
    // findData() gives -1 for a value it does not find: the entry kept for the old set's person is
    // gone once a new set begins.
    EXPECT_EQ(osoba->findData(9), -1);
}
