/*
 * Drives the calculation window through its buttons, grids and lists, over a curve stored in a
 * test database. The X page turns typed readings into results with uncertainties and saves them as
 * sets, while the Y page keeps a running list of calculations. Opening another window on the same
 * database shows what was really stored. Messages are collected by the scripted prompt and
 * printouts by a viewer that keeps their text, so both can be compared without a screen dialog.
 */
#include "app/ui/TfrmOblicz.h"

#include "StoredCurveFixture.h"
#include "app/ui/ObliczXPage.h"
#include "app/ui/ObliczYPage.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::firstInteger;

namespace {

// Captions are compared exactly, including any ampersand that marks a shortcut. A miss is recorded
// as a failure and gives null.
QPushButton* button(QWidget& parent, const QString& text) {
    for (QPushButton* b : parent.findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

// A cell without an item counts as empty text, so the list has one entry for each column and can
// be indexed by column number.
QStringList row(const QTableWidget& grid, int r) {
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c) {
        texts << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
    }
    return texts;
}

// Keeps the plain text of every report it is asked to show.
class RecordingViewer : public ReportViewer {
public:
    // The text is taken at once, because the document belongs to the caller and may be gone when
    // the test looks at it.
    void ShowReportDocument(QTextDocument& document, const QByteArray&) override {
        shown << document.toPlainText();
    }
    QStringList shown;
};

class TfrmObliczTest : public lomira::test::StoredCurveFixture {
protected:
    // Each call builds a new window over the same curve, database and prompt, and prepares it
    // before its pages are used. With tylkoPrzegladanie set, the window may calculate but not
    // save.
    std::unique_ptr<TfrmOblicz> okno(bool tylkoPrzegladanie = false) {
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
    const QList<QSpinBox*> spins = x.findChildren<QSpinBox*>();
    // The two boxes are told apart only by their order among the page's children, so the count is
    // checked before they are indexed.
    ASSERT_EQ(spins.size(), 2);
    spins[0]->setValue(3); // readings
    spins[1]->setValue(2); // samples
    x.findChild<QLineEdit*>()->setText(QStringLiteral("seria ś"));
    QTableWidget& grid = *x.siatka();
    // Seven columns: the sample number, three readings, then the result, its standard uncertainty
    // and its expanded uncertainty.
    ASSERT_EQ(grid.columnCount(), 7);
    // The second sample has a single reading; its two empty cells must be left out of the mean and
    // not count as zero.
    const QString typed[2][3] = {
        {QStringLiteral("0,250"), QStringLiteral("0,254"), QStringLiteral("0,247")},
        {QStringLiteral("0,45"), QString(), QString()}};
    for (int n = 0; n < 2; ++n) {
        for (int k = 0; k < 3; ++k) {
            grid.item(n, k + 1)->setText(typed[n][k]);
        }
    }
    button(x, QStringLiteral("Oblicz"))->click();
    const QStringList first = row(grid, 0);
    // The mean of 0,250, 0,254 and 0,247 is 0,2503. With the line Y = 0,0019 + 0,100233 * X this
    // gives X = (0,2503 - 0,0019) / 0,100233 = 2,479. The second sample gives (0,45 - 0,0019) /
    // 0,100233 = 4,471.
    EXPECT_EQ(first.at(4).trimmed(), QStringLiteral("2,479"));
    EXPECT_EQ(first.at(5).trimmed(), QStringLiteral("0,0125"));
    EXPECT_EQ(first.at(6).trimmed(), QStringLiteral("±      0,040"));
    EXPECT_EQ(row(grid, 1).at(4).trimmed(), QStringLiteral("4,471"));
    button(x, QStringLiteral("Zapisz"))->click();
    EXPECT_TRUE(prompt.shown().empty()) << prompt.messages().join(QLatin1Char('|')).toStdString();
    // A successful save ends editing, and the grid is locked with it.
    EXPECT_FALSE(x.sesja().edycja());
    EXPECT_FALSE(grid.isEnabled());
    // The rows are kept as displayed, to compare with those a new window loads from the database.
    const QList<QStringList> stored{row(grid, 0), row(grid, 1)};

    auto again = okno();
    ObliczXPage& y = *again->stronaX();
    ASSERT_EQ(y.lista()->rowCount(), 1);
    EXPECT_EQ(y.lista()->item(0, 3)->text(), QStringLiteral("seria ś"));
    y.lista()->selectRow(0);
    const QStringList shown0 = row(*y.siatka(), 0);
    // Readings are stored as numbers, so the typed 0,250 comes back as 0,25.
    EXPECT_EQ(shown0.mid(0, 4), (QStringList{QStringLiteral("1"), QStringLiteral("0,25"),
                                             QStringLiteral("0,254"), QStringLiteral("0,247")}));
    EXPECT_EQ(shown0.mid(4), stored[0].mid(4));
    EXPECT_EQ(row(*y.siatka(), 1),
              (QStringList{QStringLiteral("2"), QStringLiteral("0,45"), QString(), QString(),
                           stored[1].at(4), stored[1].at(5), stored[1].at(6)}));

    button(y, QStringLiteral("Wydruk"))->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    QStringList printed;
    for (const QString& line : viewer.shown.front().split(QLatin1Char('\n'))) {
        // Runs of padding spaces are collapsed, which is why the expanded uncertainty is looked
        // for as "± 0,040" below.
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

    // The answer to the confirmation question has to be queued before the click that asks it.
    prompt.answer(true);
    button(y, QStringLiteral("Usuń"))->click();
    EXPECT_EQ(y.lista()->rowCount(), 0);
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZ1")), 0);
}

TEST_F(TfrmObliczTest, ViewingOnlyComputesButWritesNothing) {
    auto w = okno(true);
    ObliczXPage& x = *w->stronaX();
    EXPECT_TRUE(button(x, QStringLiteral("Dodaj nową sesję"))->isEnabled());
    EXPECT_FALSE(button(x, QStringLiteral("Usuń"))->isEnabled());
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    // A new set starts with one reading, so column 1 takes the reading and column 2 shows the
    // result.
    x.siatka()->item(0, 1)->setText(QStringLiteral("0,3"));
    button(x, QStringLiteral("Oblicz"))->click();
    EXPECT_FALSE(row(*x.siatka(), 0).at(2).isEmpty());
    EXPECT_FALSE(button(x, QStringLiteral("Zapisz"))->isEnabled());
    // The method is called directly to show that the ban on writing does not rest on the disabled
    // button alone.
    x.zapisz();
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OBLICZX")), 0);
}

TEST_F(TfrmObliczTest, QuadraticSetShowsNoUncertaintyColumns) {
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Dodaj nową sesję"))->click();
    // The entries of the box stand in the order of the formula constants, so a constant serves as
    // the index.
    x.findChild<QComboBox*>()->setCurrentIndex(kWielomian2st);
    // Number, reading and result remain for the quadratic; the line through zero adds the two
    // uncertainty columns back, making five.
    EXPECT_EQ(x.siatka()->columnCount(), 3);
    x.findChild<QComboBox*>()->setCurrentIndex(kOdzera);
    EXPECT_EQ(x.siatka()->columnCount(), 5);
}

TEST_F(TfrmObliczTest, EditAndDeleteWithoutASetSayNoData) {
    auto w = okno();
    ObliczXPage& x = *w->stronaX();
    button(x, QStringLiteral("Edytuj"))->click();
    button(x, QStringLiteral("Usuń"))->click();
    ASSERT_EQ(prompt.shown().size(), 2U);
    EXPECT_EQ(prompt.shown()[0].caption, QStringLiteral("Brak danych"));
    EXPECT_EQ(prompt.shown()[1].caption, QStringLiteral("Brak danych"));
}

TEST_F(TfrmObliczTest, YPageListsCalculationsUnderTheirFormulaAndCountsThem) {
    auto w = okno();
    ObliczYPage& y = *w->stronaY();
    y.findChild<QLineEdit*>()->setText(QStringLiteral("2,5"));
    // Repeating the same calculation adds another line and is not merged with the first.
    button(y, QStringLiteral("&Oblicz"))->click();
    button(y, QStringLiteral("&Oblicz"))->click();
    for (QRadioButton* radio : y.findChildren<QRadioButton*>()) {
        if (radio->text() == FormulaNames().at(kOdzera)) {
            radio->setChecked(true);
        }
    }
    button(y, QStringLiteral("&Oblicz"))->click();
    QListWidget& lines = *y.lista();
    // A heading is added only when the formula changes: heading, two results, heading, one result
    // make five lines for three calculations.
    ASSERT_EQ(lines.count(), 5);
    EXPECT_TRUE(lines.item(0)->text().startsWith(QStringLiteral("Y =")));
    EXPECT_TRUE(lines.item(1)->text().startsWith(QStringLiteral("X = 2,5        Y = ")));
    EXPECT_TRUE(lines.item(3)->text().startsWith(QStringLiteral("Y =")));
    // The label is searched for at each call, so the text is the current one; without such a label
    // the result is empty.
    const auto counter = [&y] {
        for (QLabel* label : y.findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Wykonano"))) {
                return label->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 3 obliczenia"));
    button(y, QStringLiteral("Wydruk"))->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    QStringList printed;
    for (const QString& line : viewer.shown.front().split(QLatin1Char('\n'))) {
        printed << line.trimmed();
    }
    // Taking a one-element list instead of the first item keeps the comparison valid if nothing
    // was printed.
    EXPECT_EQ(printed.mid(0, 1),
              QStringList{QStringLiteral("Wyniki obliczeń w dniu %1")
                              .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")))});
    EXPECT_TRUE(printed.at(1).startsWith(QStringLiteral("Lomira kalibracji z dnia ")));
    // The printout carries each list line with its inner runs of spaces reduced to one.
    for (int i = 0; i < lines.count(); ++i) {
        EXPECT_TRUE(printed.contains(lines.item(i)->text().simplified())) << i;
    }
    // Row 1 is a calculation and not a heading, so removing it lowers the count from 3 to 2.
    lines.setCurrentRow(1);
    button(y, QStringLiteral("&Usuń wybraną poz. (Del)"))->click();
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 2 obliczenia"));
    button(y, QStringLiteral("Usuń wszystko"))->click();
    // The noun changes with the number in Polish: 2 and 3 take "obliczenia", 0 takes "obliczeń".
    EXPECT_EQ(counter(), QStringLiteral("Wykonano 0 obliczeń"));
}
