/*
 * Types studies into the data entry window through its own widgets, accepts it, then loads the
 * study from the database into a new object and compares the two. A table of study types says what
 * each grid column holds, and the grid is filled by a formula of row and column, so the expected
 * value of a cell is computed again at the check instead of being kept. One set of helpers fills
 * the pages and the grid, a matching set checks the loaded study. The column count follows the
 * repeat count and the analyst option, so those are set before the grid is typed. The later tests
 * change a stored study, have a write refused, or let the database and the program's own lists
 * differ.
 */
#include "DataEntryFixture.h"
#include "DriveWindow.h"
#include "ScriptedPrompt.h"
#include "TestLogins.h"
#include "app/core/AppContext.h"
#include "app/entry/ui/BlankCoefficientsPanel.h"
#include "app/entry/ui/ChartTitlesPage.h"
#include "app/entry/ui/NormativeValuesPanel.h"
#include "app/entry/ui/PreviousCardPanel.h"
#include "app/entry/ui/TfrmDane.h"
#include "app/entry/ui/TfrmWybpoprz.h"
#include "app/settings/ControlCardColumnOptions.h"
#include "app/settings/StartupSettings.h"
#include "base/IniFile.h"
#include "db/TDataM.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"
#include "reports/ui/TMyAdvGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <cmath>
#include <gtest/gtest.h>

// Everything the data entry window writes is checked where it ends up, in the
// database (or the settings file), against what the user typed, field by field.

using namespace lomira;

namespace {

// What a grid column of a study type holds, in the order the columns stand.
enum class Held { Date, X, Y, V1, V2, V3, Reading1, Reading2, Reading3, Analyst };

// One row of the table below: how to set a study up and how to read its grid. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits and underscores.
struct StoredValuesCase {
    const char* name;
    Ttyp_danych typ;
    // Goes into the window's repeats field. For a repeated-samples card it counts the results
    // themselves: with 3, the first two are kept as X and Y and the last as Reading3.
    int repeats;
    // Set on every study, but it changes the expected values only for a recovery study, where
    // zObjetosciRrow makes the increase a computed value.
    TJak_Odzysk way;
    bool fromAbsorbance; // a blank-sample card converting signals
    // Entry i describes grid column i + 1, since column 0 of the grid is not typed into. A wrong
    // order here compares a field with the number typed in another column.
    std::vector<Held> columns;
};

// Later tests pick entries by position: 1 the curve with three readings, 2 the mean card, 7 the
// repeated-samples card and 8 the recovery study by concentrations. A new entry therefore belongs
// at the end, or those indexes have to move with it.
const StoredValuesCase kStoredValuesCases[] = {
    {"curve_single", cLomira, 1, zeStezPW, false, {Held::X, Held::Y}},
    {"curve_three_readings",
     cLomira,
     3,
     zeStezPW,
     false,
     {Held::X, Held::Reading1, Held::Reading2, Held::Reading3}},
    {"mean_card", cShewhart, 1, zeStezPW, false, {Held::Date, Held::Y, Held::Analyst}},
    {"cusum", cCusum, 1, zeStezPW, false, {Held::Date, Held::X, Held::Y, Held::Analyst}},
    {"blank_card", cKartaProbSlepych, 1, zeStezPW, false, {Held::Date, Held::Y, Held::Analyst}},
    {"blank_card_signals",
     cKartaProbSlepych,
     1,
     zeStezPW,
     true,
     {Held::Date, Held::Y, Held::Analyst}},
    {"range_card",
     cKartaZakresu,
     1,
     zeStezPW,
     false,
     {Held::Date, Held::X, Held::Y, Held::Analyst}},
    {"repeated_card",
     cKartaProbPowtorz,
     3,
     zeStezPW,
     false,
     {Held::Date, Held::X, Held::Y, Held::Reading3, Held::Analyst}},
    {"recovery",
     cKartaOdzysku,
     2,
     zeStezPW,
     false,
     {Held::Date, Held::X, Held::Y, Held::Reading1, Held::Reading2}},
    {"recovery_volumes",
     cKartaOdzysku,
     2,
     zObjetosciRrow,
     false,
     {Held::Date, Held::X, Held::V1, Held::V2, Held::V3, Held::Reading1, Held::Reading2}},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter. Without it the struct would be shown as a dump of its bytes.
void PrintTo(const StoredValuesCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives the instances readable names, ending for example in "/range_card" instead of "/6".
std::string StoredValuesCaseName(const ::testing::TestParamInfo<StoredValuesCase>& info) {
    return info.param.name;
}

// The descriptive page and the side panels, as the user fills them.
struct Described {
    QDate start;
    QDate end;
    // The three ids are looked up as item data in the combo boxes, so each has to be among the
    // rows and lists that SetUp prepares.
    int substance = 0;
    int method = 0;
    int person = 0;
    QString params;
    QString instrument;
    QString symbol;
    QStringList remarks;
    // Serves both as the index chosen in the formula combo and as the expected domyslny_wzor, so
    // it relies on the combo listing the formulas in the order of their constants.
    int formula = 0;
    QString lowRange;
    QString highRange;
    // The signal of a blank sample converts to (signal - a) / b, so b must not be 0.
    double a = 0;
    double b = 1;
    bool rangeInPercent = false;
    bool oneLevel = false;
    TWartNormat norms;
    QStringList title;
    QString axisX;
};

Described firstValues() {
    Described d;
    d.start = QDate(2026, 4, 15);
    d.end = QDate(2026, 6, 30);
    d.substance = 3;
    d.method = 4;
    d.person = 1;
    // Accented letters and signs are there on purpose, as they show that the text survives the
    // database's code page. A character outside that page would have the whole write refused,
    // which a later test provokes with a Greek letter.
    d.params = QStringLiteral("220 nm, kuweta 10 mm, szczelina ± 0,5 °C");
    d.instrument = QStringLiteral("UV-1800 nr 7");
    d.symbol = QStringLiteral("K-żółć 1");
    d.remarks = {QStringLiteral("pierwsza linia"), QStringLiteral("druga – ąęśź")};
    d.formula = kWielomian2st;
    d.lowRange = QStringLiteral("niski");
    d.highRange = QStringLiteral("wysoki");
    d.a = 0.5;
    d.b = 2;
    d.rangeInPercent = false;
    d.oneLevel = true;
    d.norms.przyjete = true;
    // The four norm values differ from one another, so a value stored in a neighbour's field shows
    // up.
    d.norms.srednia1 = 10.25;
    d.norms.odchyl1 = 0.75;
    d.norms.srednia2 = 20.5;
    d.norms.odchyl2 = 1.25;
    d.norms.przyjete_r = true;
    d.title = {QStringLiteral("Karta łąka"), QStringLiteral("druga linia")};
    d.axisX = QStringLiteral("Czas [dni]");
    return d;
}

// Every value other than the first ones.
Described secondValues() {
    Described d;
    d.start = QDate(2025, 11, 3);
    d.end = QDate(2026, 1, 2);
    // Method 7 is the second one of substance 5, whose default is 6. A window that fell back on
    // the default method would be noticed here.
    d.substance = 5;
    d.method = 7;
    d.person = 2;
    d.params = QStringLiteral("płomień");
    d.instrument = QStringLiteral("AAS 2");
    d.symbol = QStringLiteral("S-2");
    // One line where the first values had two, so a second line left over from the earlier write
    // would be seen. The title below is shortened in the same way.
    d.remarks = {QStringLiteral("jedna uwaga")};
    d.formula = kOdzera;
    d.lowRange = QStringLiteral("10");
    d.highRange = QStringLiteral("90");
    // These carry exactly fifteen significant digits, as many as number() prints, so the typed
    // text loses nothing of them. An odchyl2 of 2.3e-7 is typed as "2,3e-07", which also has the
    // window read the exponent form.
    d.a = -0.0123456789012345;
    d.b = 1.00000012345678;
    d.rangeInPercent = true;
    d.oneLevel = false;
    d.norms.przyjete = false;
    d.norms.srednia1 = 3.33333333333333;
    d.norms.odchyl1 = 0.123456789012345;
    d.norms.srednia2 = 7.1;
    d.norms.odchyl2 = 2.3e-7;
    d.norms.przyjete_r = false;
    d.title = {QStringLiteral("Nowy tytuł")};
    d.axisX = QStringLiteral("Data");
    return d;
}

// The field that a form row names by `label`, wherever it lies in the window.
template <typename W> W* fieldLabelled(QWidget& window, const QString& label) {
    // The search is recursive, so a form inside a tab page or a side panel is found too. Labels
    // are compared as whole strings, and the first match that holds a W wins.
    for (QFormLayout* form : window.findChildren<QFormLayout*>())
        for (int row = 0; row < form->rowCount(); ++row) {
            // A form row may lack either item, for instance when one widget spans it, and itemAt
            // then gives null. Both are tested before use.
            QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
            const auto* text = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
            if (text == nullptr || text->text() != label || fieldItem == nullptr)
                continue;
            if (auto* w = qobject_cast<W*>(fieldItem->widget()))
                return w;
            // The field may be a layout that groups a control with others. Its direct items are
            // tried, one level deep; a spacer has no widget, and qobject_cast passes that null
            // through. A row whose label fits but which holds no W does not end the search.
            if (QLayout* inner = fieldItem->layout())
                for (int i = 0; i < inner->count(); ++i)
                    if (auto* w = qobject_cast<W*>(inner->itemAt(i)->widget()))
                        return w;
        }
    // Null means that no form has such a field. Callers use this to skip the controls that only
    // some study types show.
    return nullptr;
}

// Gives the first button of type B whose text is exactly the one asked for, or null. A mnemonic
// ampersand is part of text() and would have to be given as well.
template <typename B> B* buttonNamed(QWidget& window, const QString& text) {
    for (B* b : window.findChildren<B*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Adds to the fixture two substances with three methods and two persons, stored and known to the
// program alike, along with the helpers that type a study and check it.
struct DataEntryStoredValues : lomira::test::DataEntryFixture {
    void SetUp() override {
        DataEntryFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this return,
        // executeAll would go on to use a db that is still null.
        if (HasFatalFailure())
            return;
        executeAll({"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')",
                    "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')",
                    "INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (5, 'Miedź')",
                    "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (6, 5, 'AAS')",
                    "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (7, 5, 'ICP')",
                    "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')",
                    "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (2, 'Nowak')"});
        // Repeats the rows just inserted, because the window offers what the program's lists hold.
        // It also creates the persons object that study() dereferences, so it has to run before
        // the first study is made.
        know(
            {substance(3, "Azotany", {{4, "UV"}}), substance(5, "Miedź", {{6, "AAS"}, {7, "ICP"}})},
            {person(1, "Kowalska"), person(2, "Nowak")});
    }

    std::unique_ptr<TLomira> readBack(int id) {
        // Starts as a curve with id 0, whatever is stored, so the type and id found afterwards
        // come from the database. A failed load is reported without stopping, as ASSERT cannot be
        // used in a function that returns a value; the caller then compares an unloaded study.
        auto s = study(cLomira, 0);
        EXPECT_TRUE(s->Odczyt_bad(id)) << id;
        return s;
    }

    // Types `d` into every control of both pages that the study's type shows.
    static void describe(TfrmDane& window, const Described& d) {
        const auto dates = window.findChildren<QDateEdit*>();
        // The order of the two date fields is all that tells start from end, and the indexes below
        // need both. A third date field in the window would stop every test that describes a study
        // here. The ASSERTs leave only this helper, not the test that called it.
        ASSERT_EQ(dates.size(), 2);
        dates[0]->setDate(d.start);
        dates[1]->setDate(d.end);
        // The substance is chosen before the method, because the methods offered belong to a
        // substance. Looking up method 7 while substance 3 is still chosen would give index -1 and
        // an empty combo.
        QComboBox& substances = window.substanceCombo();
        substances.setCurrentIndex(substances.findData(d.substance));
        auto* methods = fieldLabelled<QComboBox>(window, QStringLiteral("Metoda"));
        ASSERT_NE(methods, nullptr);
        methods->setCurrentIndex(methods->findData(d.method));
        window.personCombo().setCurrentIndex(window.personCombo().findData(d.person));
        // Only the first pair names its type; the others are converted to it. It deduces const
        // char* for the label, so labels of different lengths fit one list.
        for (const auto& [label, text] : {std::pair{"Parametry pracy przyrz.", d.params},
                                          {"Numer przyrządu", d.instrument},
                                          {"Symbol analizy", d.symbol}}) {
            auto* edit = fieldLabelled<QLineEdit>(window, QString::fromUtf8(label));
            ASSERT_NE(edit, nullptr) << label;
            edit->setText(text);
        }
        auto* remarks = fieldLabelled<QPlainTextEdit>(window, QStringLiteral("Uwagi"));
        ASSERT_NE(remarks, nullptr);
        remarks->setPlainText(d.remarks.join(QLatin1Char('\n')));
        // From here on a missing control is no failure: the study's type does not show it, and
        // expectDescribed checks the matching field only for the types that keep it.
        if (auto* formula = fieldLabelled<QComboBox>(window, QStringLiteral("Zastosowany wzór")))
            formula->setCurrentIndex(d.formula);
        // The two range fields are taken to come together: the lower one's presence stands for
        // both, and the upper one is used without a test of its own.
        if (auto* low = fieldLabelled<QLineEdit>(window, QStringLiteral("Dolny zakres"))) {
            low->setText(d.lowRange);
            fieldLabelled<QLineEdit>(window, QStringLiteral("Górny zakres"))->setText(d.highRange);
        }
        if (auto* percent = buttonNamed<QCheckBox>(window, QStringLiteral("Rozstęp w procentach")))
            percent->setChecked(d.rangeInPercent);
        // Typed for every type, since the window has the panel in any case. The values are checked
        // on blank-sample cards alone.
        window.blankCoefficients().a().setText(number(d.a));
        window.blankCoefficients().b().setText(number(d.b));
        describeNorms(window, d);
        ChartTitlesPage& titles = window.mainChartTitles();
        titles.titleEdit().setPlainText(d.title.join(QLatin1Char('\n')));
        // Turns the automatic axis title off, so that the title typed next is the one to be
        // stored; expectDescribed looks at both the switch and the text.
        titles.axisAuto(ChartTitlesPage::axisX).setChecked(false);
        titles.axisEdit(ChartTitlesPage::axisX).setText(d.axisX);
    }

    static void describeNorms(TfrmDane& window, const Described& d) {
        NormativeValuesPanel& panel = window.normativePanel();
        panel.accepted().setChecked(d.norms.przyjete);
        panel.mean().setText(number(d.norms.srednia1));
        panel.sd().setText(number(d.norms.odchyl1));
        // The same two fields serve two kinds of card, and the range labels take them crosswise:
        // the mean range "R śr." lands in odchyl2 and its deviation "Odchylenie R" in srednia2.
        // With the first values a repeated-samples card is typed with 1,25 as mean range and 20,5
        // as deviation. Pairing them by name would make the check of that card fail.
        for (const auto& [label, value] : {std::pair{"Średnia 90 %", d.norms.srednia2},
                                           {"Odchylenie 90 %", d.norms.odchyl2},
                                           {"R śr.", d.norms.odchyl2},
                                           {"Odchylenie R", d.norms.srednia2}})
            if (auto* edit = fieldLabelled<QLineEdit>(panel, QString::fromUtf8(label)))
                edit->setText(number(value));
        if (auto* range = buttonNamed<QCheckBox>(panel, QStringLiteral("Zadane w.n. rozstępu")))
            range->setChecked(d.norms.przyjete_r);
        // Both buttons are set, because a checked radio button in an exclusive group ignores
        // setChecked(false). For "many levels" it is the second call that moves the choice.
        if (auto* one = buttonNamed<QRadioButton>(panel, QStringLiteral("jeden poziom"))) {
            one->setChecked(d.oneLevel);
            buttonNamed<QRadioButton>(panel, QStringLiteral("wiele poziomów"))
                ->setChecked(!d.oneLevel);
        }
    }

    // Writes a number as the user would, with a decimal comma: 0.5 gives "0,5". Fifteen
    // significant digits hide binary noise, so a sum such as 2 + 0.3 is typed as "2,3". What the
    // rounding drops is within the few last bits that EXPECT_DOUBLE_EQ allows.
    static QString number(double v) {
        return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // The study read back holds `d` in every field its type keeps.
    static void expectDescribed(const TLomiraV& s, const Described& d) {
        // The study keeps a date with a time, the window takes a date only, so just the date parts
        // are compared.
        EXPECT_EQ(s.data_pocz.date(), d.start);
        EXPECT_EQ(s.data_kon.date(), d.end);
        EXPECT_EQ(s.id_substan, d.substance);
        EXPECT_EQ(s.id_metody, d.method);
        EXPECT_EQ(s.id_osoby, d.person);
        EXPECT_EQ(s.param_pracy_przyrz, d.params);
        EXPECT_EQ(s.nr_przyrz, d.instrument);
        EXPECT_EQ(s.symbol, d.symbol);
        EXPECT_EQ(s.uwagi, d.remarks);
        EXPECT_EQ(s.TytulWykrP, d.title);
        EXPECT_FALSE(s.tytul_osi_x_autom);
        EXPECT_EQ(s.Ftytul_osi_x, d.axisX);
        // The type loaded from the database, not the one of the test case, decides which fields
        // are checked below. A test that cares about the type has to compare it separately.
        const Ttyp_danych typ = s.typ_danych;
        if (typ == cLomira) {
            EXPECT_EQ(s.domyslny_wzor, d.formula);
        }
        if (typ == cKartaZakresu) {
            EXPECT_EQ(s.nazwy_zakr[0], d.lowRange);
            EXPECT_EQ(s.nazwy_zakr[1], d.highRange);
        }
        if (typ == cKartaProbSlepych) {
            EXPECT_DOUBLE_EQ(s.a_do_KPS, d.a);
            EXPECT_DOUBLE_EQ(s.b_do_KPS, d.b);
        }
        if (typ == cKartaProbPowtorz) {
            EXPECT_EQ(s.RozstepProcnaWykr, d.rangeInPercent);
            EXPECT_EQ(s.JedenPoziomRozstepu, d.oneLevel);
            EXPECT_EQ(s.WartNorm.przyjete_r, d.norms.przyjete_r);
        }
        // Asks the panel itself which types have norms, so this check follows the window when a
        // type is added. The second pair of norms is checked below for the two card types whose
        // panel has fields for it.
        if (NormativeValuesPanel::appliesTo(typ)) {
            EXPECT_EQ(s.WartNorm.przyjete, d.norms.przyjete);
            EXPECT_DOUBLE_EQ(s.WartNorm.srednia1, d.norms.srednia1);
            EXPECT_DOUBLE_EQ(s.WartNorm.odchyl1, d.norms.odchyl1);
        }
        if (typ == cKartaZakresu || typ == cKartaProbPowtorz) {
            EXPECT_DOUBLE_EQ(s.WartNorm.srednia2, d.norms.srednia2);
            EXPECT_DOUBLE_EQ(s.WartNorm.odchyl2, d.norms.odchyl2);
        }
    }

    // Row `row` of the grid typed as row `source` of `typeGrid`.
    void typeRow(TfrmDane& window, int row, int source) {
        // The columns are recognised by their headers and not by the case table, so the same code
        // fills any study type in whatever layout it has at the moment. Columns that appear later,
        // after a change of the repeat count, have to be typed separately.
        TGridModel& cells = window.VsGrid().cells();
        for (int c = 1; c < cells.columnCount(); ++c) {
            const QString header = cells.header(c);
            // Every column first gets its number, and the date and analyst columns then replace
            // it. A sample number column would keep the number, for example "2,3" in the first
            // row.
            QString text = number(typedValue(source, c));
            if (header == QStringLiteral("Data analizy"))
                text = typedDate(source).toString(QStringLiteral("dd.MM.yyyy"));
            else if (header == QStringLiteral("Analityk"))
                text =
                    source % 2 == 1 ? QStringLiteral("-") : context.persons().fullName(2).trimmed();
            cells.setCell(row, c, text);
        }
    }

    // Row r, column c of the grid holds r + 2 + c / 10 (a date, an analyst where
    // the column wants one); the person of every second row is nobody.
    void typeGrid(TfrmDane& window, int rows) {
        for (int r = 0; r < rows; ++r)
            typeRow(window, r, r);
    }

    // Source row 1, column 3 gives 1 + 2 + 0.3 = 3.3. No two cells share a value as long as the
    // columns stay below 10, so a value in the wrong row or column cannot pass by chance. Column
    // 10 would equal column 0 of the next row.
    static double typedValue(int r, int c) { return r + 2 + c / 10.0; }
    // Valid for source rows 0 to 30, the days of May. Row 7, used for inserted and retyped rows,
    // is 8 May.
    static QDate typedDate(int r) { return QDate(2026, 5, r + 1); }

    // Point r + 1 of the study holds what row r of the grid was typed with,
    // column by column as the study's type lays them out, and what follows from it.
    static void expectRow(const TLomiraV& s, const StoredValuesCase& t, const Described& d, int r) {
        expectPoint(s, t, d, r + 1, r);
    }

    // Point `point` holds what row `r` of `typeGrid` was typed with.
    static void expectPoint(const TLomiraV& s, const StoredValuesCase& t, const Described& d,
                            int point, int r) {
        SCOPED_TRACE("point " + std::to_string(point) + " typed as row " + std::to_string(r));
        const T1Pomiar& p = s.Punkt(point);
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            // Back from the place in the list to the grid column, which is what typedValue was
            // given when the cell was typed.
            const int c = static_cast<int>(i) + 1;
            const double v = typedValue(r, c);
            switch (t.columns[i]) {
            case Held::Date:
                EXPECT_EQ(p.data.date(), typedDate(r));
                break;
            case Held::X:
                EXPECT_DOUBLE_EQ(p.wart_x, v);
                break;
            case Held::Y:
                EXPECT_DOUBLE_EQ(p.wart_y, v);
                break;
            case Held::V1:
                EXPECT_DOUBLE_EQ(p.wart_v1, v);
                break;
            case Held::V2:
                EXPECT_DOUBLE_EQ(p.wart_v2, v);
                break;
            case Held::V3:
                EXPECT_DOUBLE_EQ(p.wart_v3, v);
                break;
            case Held::Reading1:
            case Held::Reading2:
            case Held::Reading3:
                // Readings are addressed from 1, so Reading2 becomes index 2. The arithmetic needs
                // the three Reading values to stay next to each other, in this order, in Held.
                EXPECT_DOUBLE_EQ(p.odczyty.at(static_cast<std::size_t>(t.columns[i]) -
                                              static_cast<std::size_t>(Held::Reading1) + 1),
                                 v);
                // A reading that was merely typed must not come back marked as rejected.
                EXPECT_FALSE(p.odrzuc_odczyt.at(static_cast<std::size_t>(t.columns[i]) -
                                                static_cast<std::size_t>(Held::Reading1) + 1));
                break;
            case Held::Analyst:
                EXPECT_EQ(p.id_osoby, r % 2 == 1 ? 0 : 2);
                break;
            }
        }
        // A curve point with several readings has no typed Y; it is their mean. Column 1 holds X,
        // so reading k stands in column k + 1: the first row with three readings has 2.2, 2.3 and
        // 2.4, mean 2.3. The tolerance covers a different order of summing.
        if (t.typ == cLomira && t.repeats > 1) {
            double sum = 0;
            for (int k = 1; k <= t.repeats; ++k)
                sum += typedValue(r, k + 1);
            EXPECT_NEAR(p.wart_y, sum / t.repeats, 1e-12);
        }
        // The value typed on a blank-sample card is kept as Y, and X is the concentration that
        // follows. For signals, the first row with the first values gives (2.2 - 0.5) / 2 = 0.85.
        // When values are entered directly, X equals Y.
        if (t.typ == cKartaProbSlepych) {
            EXPECT_DOUBLE_EQ(p.wart_x, t.fromAbsorbance ? (p.wart_y - d.a) / d.b : p.wart_y);
        }
        // The increase is computed from the volumes and the standard: v1 = 2.3, v2 = 2.4 and v3 =
        // 2.5 in the first row give 2.5 * 2.4 / (2.3 + 2.5) = 1.25. It is stored rounded to four
        // significant digits, which moves it by at most 0.05 %. The loose comparison allows for
        // that, and the one after it pins the rounding exactly.
        if (t.typ == cKartaOdzysku && t.way == zObjetosciRrow) {
            const double expected = p.wart_v3 * p.wart_v2 / (p.wart_v1 + p.wart_v3);
            EXPECT_NEAR(p.wart_y, expected, expected * 1e-3);
            EXPECT_EQ(p.wart_y, std::stod(QString::number(expected, 'g', 4).toStdString()));
        }
    }
};

// A suite of its own, since GoogleTest does not let TEST_F and TEST_P share one. It also keeps the
// single tests below from running once for every study type.
class DataEntryEveryValue : public DataEntryStoredValues,
                            public ::testing::WithParamInterface<StoredValuesCase> {};

// A study typed in the window, stored, reopened from the database and typed over
// with other values keeps each time exactly what was typed last.
TEST_P(DataEntryEveryValue, TypedOnBothPagesIsWhatTheDatabaseHolds) {
    const StoredValuesCase& t = GetParam();
    constexpr int id = 40;
    auto s = study(t.typ, id);
    // The recovery way and the kind of blank-sample entry are given to the study before the window
    // is built, as the window lays out its columns from them. The same holds for the repeats and
    // the analysts set below: typeGrid fills only the columns that exist when it runs.
    s->jak_Odzysk = t.way;
    s->jak_KPS = t.fromAbsorbance ? jStezzAbsorb : jWpisBezposrednio;
    const Described first = firstValues();
    {
        TfrmDane window(context, *s);
        window.repeatsEdit().setValue(t.repeats);
        if (IsControlCard(t.typ))
            window.analystsPerMeasurement().setChecked(true);
        describe(window, first);
        typeGrid(window, 3);
        ASSERT_TRUE(accepted(window));
    }
    auto back = readBack(id);
    EXPECT_EQ(back->typ_danych, t.typ);
    // Nobody typed a count: it comes from the three filled rows, as counting is automatic in a new
    // settings file.
    EXPECT_EQ(back->ile(), 3);
    // An analytical-range card keeps its two ranges as two readings.
    EXPECT_EQ(back->ilepowt(), t.typ == cKartaZakresu ? 2 : t.repeats);
    EXPECT_EQ(back->jak_Odzysk, t.way);
    EXPECT_EQ(back->jak_KPS, t.fromAbsorbance ? jStezzAbsorb : jWpisBezposrednio);
    EXPECT_EQ(back->WpisAnalitykow, IsControlCard(t.typ));
    expectDescribed(*back, first);
    for (int r = 0; r < 3; ++r)
        expectRow(*back, t, first, r);

    const Described second = secondValues();
    {
        // Only the descriptive fields and panels are typed anew. The grid keeps what was loaded,
        // so this write also shows that the points survive being displayed and stored again.
        TfrmDane window(context, *back);
        describe(window, second);
        ASSERT_TRUE(accepted(window));
    }
    auto again = readBack(id);
    expectDescribed(*again, second);
    EXPECT_EQ(again->ile(), 3);
    // The same rows are expected, but with the second coefficients: the X of a blank-sample card
    // that converts signals has to be computed again from the new a and b.
    for (int r = 0; r < 3; ++r)
        expectRow(*again, t, second, r);

    // Reopened and accepted untouched: what the window shows is stored back unchanged.
    {
        // Values that lose digits when shown would change here without anyone typing. The
        // fifteen-digit numbers of the second set are the ones to show it.
        TfrmDane window(context, *again);
        ASSERT_TRUE(accepted(window));
    }
    auto untouched = readBack(id);
    expectDescribed(*untouched, second);
    EXPECT_EQ(untouched->ile(), 3);
    for (int r = 0; r < 3; ++r)
        expectRow(*untouched, t, second, r);
}

INSTANTIATE_TEST_SUITE_P(Types, DataEntryEveryValue, ::testing::ValuesIn(kStoredValuesCases),
                         StoredValuesCaseName);

// A stored study of four points reopened from the database: rows deleted or
// inserted, readings dropped or added, the count lowered by hand. The database
// then holds the points as they stand on screen, each with its own values.
TEST_F(DataEntryStoredValues, ChangedCountsOfAStoredStudyAreWhatTheDatabaseHolds) {
    // Chosen by position in the table above. Each Case below refers to one of these by reference,
    // so they have to outlive the list of cases.
    const StoredValuesCase curve = kStoredValuesCases[1];
    const StoredValuesCase card = kStoredValuesCases[2];
    const StoredValuesCase repeatedCard = kStoredValuesCases[7];
    const StoredValuesCase recovery = kStoredValuesCases[8];
    struct Case {
        const char* name;
        const StoredValuesCase& stored;
        std::function<void(TfrmDane&)> edit;
        // Points in order, each given as the source row it was typed from. {0, 7, 1, 2, 3} means
        // that a new point, typed as row 7, stands second.
        std::vector<int> rowsAfter; // the typed row each point now holds
        int repeatsAfter;
        std::vector<Held> columnsAfter = {}; // none: as stored
    };
    const std::vector<Case> cases{
        {"curve, row 2 deleted",
         curve,
         [&](TfrmDane& w) { onRow(w, 1, &TPopupGrid::DelRow); },
         {0, 2, 3},
         3},
        {"curve, row inserted below row 1",
         curve,
         [&](TfrmDane& w) {
             // The new row becomes grid row 1 and is typed as source row 7. The four stored rows
             // come from sources 0 to 3, so its values, 9.1 and up, cannot be mistaken for those
             // of a neighbour.
             onRow(w, 0, &TPopupGrid::InsertRowBelow);
             typeRow(w, 1, 7);
         },
         {0, 7, 1, 2, 3},
         3},
        {"curve, row inserted above row 1",
         curve,
         [&](TfrmDane& w) {
             onRow(w, 0, &TPopupGrid::InsertRowAbove);
             typeRow(w, 0, 7);
         },
         {7, 0, 1, 2, 3},
         3},
        {"curve, one reading fewer",
         curve,
         [](TfrmDane& w) { w.repeatsEdit().setValue(2); },
         {0, 1, 2, 3},
         2,
         {Held::X, Held::Reading1, Held::Reading2}},
        {"curve, two readings more",
         curve,
         [&](TfrmDane& w) {
             // X and the first three readings stand in columns 1 to 4, so the two new readings are
             // columns 5 and 6. Held names three readings only, hence the columns stay as stored
             // here and readings 4 and 5 are compared at the end of the loop.
             w.repeatsEdit().setValue(5);
             for (int r = 0; r < 4; ++r)
                 for (int c = 5; c <= 6; ++c)
                     w.VsGrid().cells().setCell(r, c, number(typedValue(r, c)));
         },
         {0, 1, 2, 3},
         5},
        {"curve, count lowered by hand",
         curve,
         [](TfrmDane& w) {
             // Automatic counting goes off first, otherwise the count would follow the filled
             // rows. Rows 3 and 4 are not cleared, yet only the first two points are expected in
             // the database.
             w.autoCount().setChecked(false);
             w.countEdit().setValue(2);
         },
         {0, 1},
         3},
        {"card, row 1 deleted",
         card,
         [&](TfrmDane& w) { onRow(w, 0, &TPopupGrid::DelRow); },
         {1, 2, 3},
         1},
        {"card, row inserted above row 3",
         card,
         [&](TfrmDane& w) {
             onRow(w, 2, &TPopupGrid::InsertRowAbove);
             typeRow(w, 2, 7);
         },
         {0, 1, 7, 2, 3},
         1},
        {"repeated-samples card, one result fewer",
         repeatedCard,
         [](TfrmDane& w) { w.repeatsEdit().setValue(2); },
         {0, 1, 2, 3},
         2,
         {Held::Date, Held::X, Held::Y, Held::Analyst}},
        {"recovery, one reading more",
         recovery,
         [&](TfrmDane& w) {
             // The date, X, Y and two readings fill columns 1 to 5, so the third reading is the
             // new column 6.
             w.repeatsEdit().setValue(3);
             for (int r = 0; r < 4; ++r)
                 w.VsGrid().cells().setCell(r, 6, number(typedValue(r, 6)));
         },
         {0, 1, 2, 3},
         3,
         {Held::Date, Held::X, Held::Y, Held::Reading1, Held::Reading2, Held::Reading3}},
        {"recovery, row 3 deleted",
         recovery,
         [&](TfrmDane& w) { onRow(w, 2, &TPopupGrid::DelRow); },
         {0, 1, 3},
         2},
    };
    int id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Described d = firstValues();
        {
            // Each case stores a study under an id of its own, so one case cannot pass on the rows
            // of another.
            auto s = study(c.stored.typ, ++id);
            TfrmDane window(context, *s);
            window.repeatsEdit().setValue(c.stored.repeats);
            if (IsControlCard(c.stored.typ))
                window.analystsPerMeasurement().setChecked(true);
            describe(window, d);
            typeGrid(window, 4);
            ASSERT_TRUE(accepted(window));
        }
        {
            // The edit is made on a study loaded from the database, in a new window, so the write
            // has to remove, move or add stored rows and not just insert a first set.
            auto stored = readBack(id);
            TfrmDane window(context, *stored);
            c.edit(window);
            ASSERT_TRUE(accepted(window));
        }
        auto back = readBack(id);
        // What to expect after the edit: the stored case with the new repeat count and, where they
        // changed, the new columns. The count matters for a curve's mean, which for the first row
        // falls from 2.3 to (2.2 + 2.3) / 2 = 2.25 when the third reading goes.
        StoredValuesCase after = c.stored;
        after.repeats = c.repeatsAfter;
        if (!c.columnsAfter.empty())
            after.columns = c.columnsAfter;
        // Fatal on purpose, as the loop below asks for a point for every entry of rowsAfter.
        ASSERT_EQ(back->ile(), static_cast<int>(c.rowsAfter.size()));
        EXPECT_EQ(back->ilepowt(), c.repeatsAfter);
        expectDescribed(*back, d);
        for (std::size_t i = 0; i < c.rowsAfter.size(); ++i)
            expectPoint(*back, after, d, static_cast<int>(i) + 1, c.rowsAfter[i]);
        // Readings 4 and 5 of a curve, beyond the three the table names.
        for (int i = 1; i <= 4 && c.repeatsAfter == 5; ++i)
            for (int k = 4; k <= 5; ++k) {
                EXPECT_DOUBLE_EQ(back->Punkt(i).odczyty.at(static_cast<std::size_t>(k)),
                                 typedValue(i - 1, k + 1));
            }
    }
}

// A write the database refuses keeps the window open with what was typed, tells
// the user once, and leaves the stored study and the open one as they were;
// mended, the same window stores it.
TEST_F(DataEntryStoredValues, ARefusedWriteLosesNeitherTheStoredNorTheTypedStudy) {
    const StoredValuesCase& t = kStoredValuesCases[2];
    struct Case {
        const char* name;
        std::function<void(TfrmDane&)> spoil;
        std::function<void(TfrmDane&)> mend;
    };
    // Substance first, then method, in the order describe uses and for the same reason.
    const auto choose = [](TfrmDane& w, int substance, int method) {
        w.substanceCombo().setCurrentIndex(w.substanceCombo().findData(substance));
        auto* methods = fieldLabelled<QComboBox>(w, QStringLiteral("Metoda"));
        methods->setCurrentIndex(methods->findData(method));
    };
    const std::vector<Case> cases{
        {"text outside the code page",
         [](TfrmDane& w) { w.symbolEdit().setText(QStringLiteral("K-λ")); },
         [](TfrmDane& w) { w.symbolEdit().setText(QStringLiteral("K-l")); }},
        {"method deleted on another workstation",
         [&](TfrmDane& w) {
             // The row goes from the database only. The program's list still has method 7, so the
             // window lets the user choose it and the refusal comes from the write. This case
             // stays last, because the method is gone for the rest of the test.
             executeAll({"DELETE FROM METODYKI WHERE ID = 7"});
             choose(w, 5, 7);
         },
         [&](TfrmDane& w) { choose(w, 5, 6); }},
    };
    int id = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Described d = firstValues();
        {
            auto s = study(t.typ, ++id);
            TfrmDane window(context, *s);
            window.analystsPerMeasurement().setChecked(true);
            describe(window, d);
            typeGrid(window, 3);
            ASSERT_TRUE(accepted(window));
        }
        // Declared before the window that works on it, so the window is destroyed first.
        auto open = readBack(id);
        TfrmDane window(context, *open);
        // One grid row is changed as well, so there is typed work to lose besides the spoiled
        // field.
        typeRow(window, 1, 7);
        c.spoil(window);
        // Taken after the spoiling and just before accept(), so any difference later was made by
        // the refused write.
        const EntryRows typed = window.gridRows();
        const std::size_t shownBefore = prompt.shown().size();
        // Called directly, because accepted() would report the expected refusal as a test failure.
        window.accept();
        EXPECT_NE(window.result(), QDialog::Accepted);
        ASSERT_EQ(prompt.shown().size(), shownBefore + 1);
        EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Nie można zapisać badań"));
        EXPECT_EQ(window.gridRows(), typed);
        const auto stored = readBack(id);
        // Two things must still be as first stored: the database, loaded anew, and the study
        // object that the window works on. If the window had written its fields into the object
        // before the write succeeded, the first of them would show it.
        for (const TLomiraV* unchanged : {static_cast<const TLomiraV*>(open.get()),
                                          static_cast<const TLomiraV*>(stored.get())}) {
            expectDescribed(*unchanged, d);
            ASSERT_EQ(unchanged->ile(), 3);
            for (int r = 0; r < 3; ++r)
                expectRow(*unchanged, t, d, r);
        }

        c.mend(window);
        ASSERT_TRUE(accepted(window));
        auto back = readBack(id);
        EXPECT_EQ(back->ile(), 3);
        // The row typed before the refusal is stored now, without having been typed again: point 2
        // holds source row 7.
        expectPoint(*back, t, d, 2, 7);
    }
}

// "Autom." is the laboratory's habit: OK keeps the state it was left in for the
// next window, cancelling keeps the one before.
TEST_F(DataEntryStoredValues, TheAutomaticCountSettingIsWrittenOnOkOnly) {
    // Opens the settings file anew on each call. A missing key reads as true, so a false here
    // proves that the value was written.
    const auto stored = [this] {
        return IniFile(context.userSettingsFile())
            .readBool(QStringLiteral("ILOSC SERII"), QStringLiteral("AUTOMATYCZNIE"), true);
    };
    auto s = study(cShewhart, 90);
    {
        TfrmDane window(context, *s);
        EXPECT_TRUE(window.autoCount().isChecked());
        typeGrid(window, 2);
        window.autoCount().setChecked(false);
        window.countEdit().setValue(2);
        ASSERT_TRUE(accepted(window));
    }
    EXPECT_FALSE(stored());
    {
        TfrmDane window(context, *s);
        EXPECT_FALSE(window.autoCount().isChecked());
        EXPECT_TRUE(window.countEdit().isEnabled());
        window.autoCount().setChecked(true);
        // Answers in advance whatever question closing the window may raise, so that reject() is
        // not left waiting for a user.
        prompt.answer(true);
        window.reject();
    }
    EXPECT_FALSE(stored());
    // A third window shows that the cancelled tick left no trace in what the next window starts
    // with either.
    TfrmDane window(context, *s);
    EXPECT_FALSE(window.autoCount().isChecked());
}

// The main chart's title and axis titles come back as the fields showed them: the fields take
// no more than the study's columns hold.
TEST_F(DataEntryStoredValues, ChartTitlesAreStoredAsTheFieldsShowThem) {
    auto s = study(cShewhart, 92);
    QString shownTitle;
    QString shownAxis;
    {
        TfrmDane window(context, *s);
        typeGrid(window, 2);
        ChartTitlesPage& titles = window.mainChartTitles();
        titles.titleEdit().clear();
        // A short first line and 130 letters after it, then an axis title of 150: more than the
        // fields are expected to take.
        titles.titleEdit().insertPlainText(QStringLiteral("Karta kontrolna\n") +
                                           QString(130, QLatin1Char('t')));
        titles.axisAuto(ChartTitlesPage::axisX).setChecked(false);
        titles.axisEdit(ChartTitlesPage::axisX).setText(QString(150, QLatin1Char('x')));
        // The expected texts are read from the fields before accepting, not taken from what was
        // put in. The test therefore needs no column widths of its own and holds when they change.
        shownTitle = titles.titleEdit().toPlainText();
        shownAxis = titles.axisEdit(ChartTitlesPage::axisX).text();
        ASSERT_TRUE(accepted(window));
    }
    auto back = readBack(92);
    EXPECT_EQ(back->TytulWykrP.join(QLatin1Char('\n')), shownTitle);
    EXPECT_EQ(back->Ftytul_osi_x, shownAxis);
    // Keeps the comparison from passing on an empty or badly cut title: the line break and the
    // start of the second line must be there.
    EXPECT_TRUE(shownTitle.startsWith(QStringLiteral("Karta kontrolna\nttt")));
}

// The study is stored all the same; only the choice is not remembered, and the window says so.
TEST_F(DataEntryStoredValues, AnAutomaticCountSettingThatCannotBeWrittenIsTold) {
    auto s = study(cShewhart, 91);
    // A folder where the settings file should be: nothing can write the file.
    ASSERT_TRUE(QDir().mkpath(context.userSettingsFile()));
    TfrmDane window(context, *s);
    typeGrid(window, 2);
    window.autoCount().setChecked(false);
    window.countEdit().setValue(2);
    // Counted before accepting, so that exactly one message can be put down to the accept itself.
    const std::size_t shown = prompt.shown().size();
    ASSERT_TRUE(accepted(window));
    ASSERT_EQ(prompt.shown().size(), shown + 1);
    EXPECT_EQ(prompt.shown().back().caption, QStringLiteral("Błąd zapisu ustawień"));
    EXPECT_EQ(readBack(91)->ile(), 2);
}

// Sample numbers typed in their column and rows copied and pasted further down go
// with their points; a card holding sample numbers shows them again after the
// laboratory has stopped entering them.
TEST_F(DataEntryStoredValues, SampleNumbersAndPastedRowsAreStoredWithTheirPoints) {
    // The option is written before the window is built, so that the window opens with the sample
    // number column.
    IniFile settingsFile(context.userSettingsFile());
    ControlCardColumnOptions columns;
    columns.enterSampleNumbers = true;
    ASSERT_TRUE(WriteControlCardColumnOptions(settingsFile, columns));
    const QStringList numbers{QStringLiteral("P-ą/1"), QStringLiteral("2026/05 nr 2")};
    auto s = study(cShewhart, 95);
    {
        TfrmDane window(context, *s);
        window.analystsPerMeasurement().setChecked(true);
        TMyAdvGrid& grid = window.VsGrid();
        TGridModel& cells = grid.cells();
        // Column 0, then date, result, sample number and analyst. The fixed column numbers below
        // rest on this layout.
        ASSERT_EQ(cells.columnCount(), 5);
        ASSERT_EQ(cells.header(3), QStringLiteral("Nr próby"));
        typeGrid(window, 2);
        // Replaces the plain numbers that typeGrid has put in the sample number column.
        for (int r = 0; r < 2; ++r)
            cells.setCell(r, 3, numbers[r]);
        // Selects both typed rows over all four typed columns. The paste then starts at row 2,
        // column 1, so the copies fill rows 2 and 3 and the automatic count rises to 4.
        grid.selectionModel()->select(QItemSelection(cells.index(0, 1), cells.index(1, 4)),
                                      QItemSelectionModel::ClearAndSelect);
        grid.copyCommand();
        grid.setCurrentIndex(cells.index(2, 1));
        grid.pasteCommand();
        EXPECT_EQ(window.liczbaProb(), 4);
        ASSERT_TRUE(accepted(window));
    }
    columns.enterSampleNumbers = false;
    ASSERT_TRUE(WriteControlCardColumnOptions(settingsFile, columns));
    auto back = readBack(95);
    ASSERT_EQ(back->ile(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Points 1 to 4 come from typed rows 0, 1, 0, 1, as the last two are the pasted copies.
        const int typedRow = (i - 1) % 2;
        const T1Pomiar& p = back->Punkt(i);
        EXPECT_EQ(p.data.date(), typedDate(typedRow));
        EXPECT_DOUBLE_EQ(p.wart_y, typedValue(typedRow, 2));
        EXPECT_EQ(p.nr_proby, numbers[typedRow]);
        EXPECT_EQ(p.id_osoby, typedRow == 0 ? 2 : 0);
    }
    TfrmDane again(context, *back);
    ASSERT_EQ(again.VsGrid().cells().header(3), QStringLiteral("Nr próby"));
    // The fourth row is the copy of the second, so it shows the second number although the option
    // is now off.
    EXPECT_EQ(again.gridRows()[3][3], numbers[1]);
}

// The cards to compare with, chosen, added to or removed in the window's panel,
// are what the card keeps once the window is accepted.
TEST_F(DataEntryStoredValues, TheComparedCardsChosenInThePanelOutliveOk) {
    // Stores a card through the study object, without a window. The number of points is set before
    // point 1 is filled in. A failed ASSERT in the lambda leaves only the lambda, not the test.
    const auto storeCard = [this](int id, const char* symbol, QDate start) {
        auto card = study(cShewhart, id);
        card->symbol = QString::fromUtf8(symbol);
        card->data_pocz = QDateTime(start, QTime(0, 0));
        card->Setile(1);
        card->Punkt(1).wart_y = 5;
        const Status stored = card->Zapis_bad(id);
        ASSERT_TRUE(stored) << stored.error().toStdString();
    };
    storeCard(101, "B", QDate(2026, 1, 1));
    storeCard(102, "C", QDate(2026, 2, 1));
    struct Case {
        const char* name;
        std::vector<int> before;
        std::function<void(PreviousCardPanel&)> choose;
        std::vector<int> after;
    };
    const auto pickPrevious = [](PreviousCardPanel& panel, int id) {
        // The handler is registered before the panel opens its dialog, because the call that opens
        // it does not return until the dialog is closed.
        lomira::test::whenModal<TfrmWybpoprz>([id](TfrmWybpoprz& w) {
            QTreeWidget& list = w.lista();
            // Column 4 of this list holds the card's id as text. If the id is not listed, the
            // current item stays as it was and the comparison at the end tells.
            for (int i = 0; i < list.topLevelItemCount(); ++i)
                if (list.topLevelItem(i)->text(4) == QString::number(id))
                    list.setCurrentItem(list.topLevelItem(i));
            w.wybierz();
        });
        panel.wybierzPoprzednia();
    };
    const auto pickAll = [](PreviousCardPanel& panel) {
        lomira::test::whenModal<TfrmPorown>([](TfrmPorown& w) {
            QTreeWidget& all = w.WszystkieLv();
            // Column 5 holds the id in this list. Cards stored by earlier cases have ids from 111
            // up and would otherwise be added too. The loop goes by index, so it relies on the
            // list keeping its items when one is added.
            for (int i = 0; i < all.topLevelItemCount(); ++i) {
                if (all.topLevelItem(i)->text(5).toInt() > 102)
                    continue; // a card of an earlier case
                // Clears the previous choice, so that each press of the button adds a single card
                // and the order is 101, 102.
                all.clearSelection();
                all.topLevelItem(i)->setSelected(true);
                w.butDodaj();
            }
            w.accept();
        });
        panel.wybierzWiecej();
    };
    const std::vector<Case> cases{
        {"previous card chosen", {}, [&](PreviousCardPanel& p) { pickPrevious(p, 101); }, {101}},
        {"previous card changed",
         {101},
         [&](PreviousCardPanel& p) { pickPrevious(p, 102); },
         {102}},
        {"two cards chosen in the list", {}, pickAll, {101, 102}},
        {"compared cards removed", {101, 102}, [](PreviousCardPanel& p) { p.usun(); }, {}},
    };
    int id = 110;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto card = study(cShewhart, ++id);
            card->data_pocz = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
            card->Setile(1);
            card->Punkt(1).wart_y = 6;
            // The number of compared cards is set first, then each is given its id. Dodatkowe
            // counts from 1, the vector from 0.
            card->ile_porown_kart = static_cast<int>(c.before.size());
            for (std::size_t k = 0; k < c.before.size(); ++k)
                card->Dodatkowe(static_cast<int>(k) + 1).id = c.before[k];
            const Status stored = card->Zapis_bad(id);
            ASSERT_TRUE(stored) << stored.error().toStdString();
        }
        auto open = readBack(id);
        {
            TfrmDane window(context, *open);
            ASSERT_NE(window.previousCardPanel(), nullptr);
            c.choose(*window.previousCardPanel());
            ASSERT_TRUE(accepted(window));
        }
        auto back = readBack(id);
        // Collected in stored order, so the comparison checks the order of the cards as well as
        // which they are.
        std::vector<int> compared;
        for (int k = 1; k <= back->ile_porown_kart; ++k)
            compared.push_back(back->Dodatkowe(k).id);
        EXPECT_EQ(compared, c.after);
        // The study object the window worked on has to agree with the database, not only the copy
        // loaded afterwards.
        EXPECT_EQ(open->ile_porown_kart, static_cast<int>(c.after.size()));
    }
}

// A recovery study typed with concentrations and switched to volumes keeps the
// sample concentrations and the readings typed; the volumes and the standard typed
// afterwards give the expected increase.
TEST_F(DataEntryStoredValues, SwitchingTheRecoveryWayKeepsWhatBothWaysHold) {
    auto s = study(cKartaOdzysku, 120);
    {
        TfrmDane window(context, *s);
        window.repeatsEdit().setValue(2);
        typeGrid(window, 2);
        buttonNamed<QRadioButton>(window, QStringLiteral("Objętości i stężenia próby i wzorca"))
            ->setChecked(true);
        TGridModel& cells = window.VsGrid().cells();
        // Before the switch the columns are date, sample, expected increase and two readings in 4
        // and 5. After it, two volumes and the standard take columns 3 to 5 and the readings move
        // to 6 and 7, which makes 8 with column 0.
        ASSERT_EQ(cells.columnCount(), 8);
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(cells.cell(r, 2), number(typedValue(r, 2)));
            EXPECT_EQ(cells.cell(r, 6), number(typedValue(r, 4)));
            EXPECT_EQ(cells.cell(r, 7), number(typedValue(r, 5)));
            // Ten times the usual value, so that a number left over from the old layout is not
            // taken for a typed one. Row 0 gets 23, 24 and 25, which gives an increase of 25 * 24
            // / (23 + 25) = 12.5.
            for (int c = 3; c <= 5; ++c)
                cells.setCell(r, c, number(10 * typedValue(r, c)));
        }
        ASSERT_TRUE(accepted(window));
    }
    auto back = readBack(120);
    EXPECT_EQ(back->jak_Odzysk, zObjetosciRrow);
    ASSERT_EQ(back->ile(), 2);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const T1Pomiar& p = back->Punkt(r + 1);
        EXPECT_EQ(p.data.date(), typedDate(r));
        EXPECT_DOUBLE_EQ(p.wart_x, typedValue(r, 2));
        EXPECT_DOUBLE_EQ(p.wart_v1, 10 * typedValue(r, 3));
        EXPECT_DOUBLE_EQ(p.wart_v2, 10 * typedValue(r, 4));
        EXPECT_DOUBLE_EQ(p.wart_v3, 10 * typedValue(r, 5));
        // The readings are still those typed in columns 4 and 5, before the switch moved them.
        EXPECT_DOUBLE_EQ(p.odczyty[1], typedValue(r, 4));
        EXPECT_DOUBLE_EQ(p.odczyty[2], typedValue(r, 5));
        EXPECT_NEAR(p.wart_y, p.wart_v3 * p.wart_v2 / (p.wart_v1 + p.wart_v3), 1e-3 * p.wart_y);
    }
}

// Someone who may only view a card can neither choose nor remove the cards it is
// compared with, which the panel would store at once.
TEST_F(DataEntryStoredValues, AViewerCannotChangeTheComparedCards) {
    // The login comes before the window is built, as the window has to open locked. Storing the
    // card below goes through the study object, which accepts it under these rights; the lock
    // checked here is the window's.
    ASSERT_TRUE(lomira::test::LogInNowak(context.persons(), RightsLevel::Viewing));
    auto card = study(cShewhart, 130);
    card->Setile(1);
    card->Punkt(1).wart_y = 5;
    ASSERT_TRUE(card->Zapis_bad(130));

    TfrmDane window(context, *card);
    ASSERT_TRUE(window.blokada_edycji());
    ASSERT_NE(window.previousCardPanel(), nullptr);
    const auto buttons = window.previousCardPanel()->findChildren<QPushButton*>();
    // Without the count, a panel with no buttons would pass the loop. A button added to the panel
    // has to be considered here too.
    ASSERT_EQ(buttons.size(), 3);
    for (const QPushButton* button : buttons)
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
}

// A study stored elsewhere with a method this program has not read yet keeps its
// method when it is edited here, and the method is offered by name.
TEST_F(DataEntryStoredValues, AMethodAddedOnAnotherWorkstationIsKept) {
    // Takes method 7 out of the program's list only; its row, inserted by SetUp, stays in the
    // database.
    context.lista_wskaznikow().setSubstances(
        {substance(3, "Azotany", {{4, "UV"}}), substance(5, "Miedź", {{6, "AAS"}})});
    auto stored = study(cShewhart, 140);
    stored->id_substan = 5;
    stored->id_metody = 7;
    stored->Setile(1);
    stored->Punkt(1).wart_y = 5;
    ASSERT_TRUE(stored->Zapis_bad(140));
    auto open = readBack(140);
    {
        TfrmDane window(context, *open);
        auto* methods = fieldLabelled<QComboBox>(window, QStringLiteral("Metoda"));
        ASSERT_NE(methods, nullptr);
        // The name is no longer in the program's list, so it can only have come from the database.
        EXPECT_EQ(methods->currentText(), QStringLiteral("ICP"));
        // An unrelated change, so that the study is really edited and its method could be lost in
        // the write.
        window.symbolEdit().setText(QStringLiteral("zmieniony"));
        ASSERT_TRUE(accepted(window));
    }
    auto back = readBack(140);
    EXPECT_EQ(back->symbol, QStringLiteral("zmieniony"));
    EXPECT_EQ(back->id_substan, 5);
    EXPECT_EQ(back->id_metody, 7);
}

// The same for a person added on another workstation: the card's responsible person
// and the analyst of its measurement stay when the card is edited here.
TEST_F(DataEntryStoredValues, APersonAddedOnAnotherWorkstationIsKept) {
    // Added to the database only; the program's list still ends with person 2.
    executeAll({"INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (3, 'Anna', 'Wiśniewska')"});
    auto stored = study(cShewhart, 150);
    stored->id_osoby = 3;
    stored->WpisAnalitykow = true;
    stored->Setile(1);
    stored->Punkt(1).wart_y = 5;
    stored->Punkt(1).id_osoby = 3;
    // Carries the id without a name, so the full name expected in the window cannot come from this
    // entry.
    TDaneOsoby known;
    known.id = 3;
    // Known while the card is stored elsewhere, not yet here.
    const std::vector<TDaneOsoby> here = context.persons().lista_osob();
    std::vector<TDaneOsoby> there = here;
    there.push_back(known);
    context.persons().setPersons(there);
    ASSERT_TRUE(stored->Zapis_bad(150));
    // Put back before the card is loaded, so that both the loading and the window meet an unknown
    // person.
    context.persons().setPersons(here);
    auto open = readBack(150);
    {
        TfrmDane window(context, *open);
        EXPECT_EQ(window.personCombo().currentData().toInt(), 3);
        // The analyst stands in the last column, which is there because the card was stored with
        // WpisAnalitykow set.
        EXPECT_EQ(window.gridRows()[0].last(), QStringLiteral("Anna Wiśniewska"));
        window.symbolEdit().setText(QStringLiteral("zmieniony"));
        ASSERT_TRUE(accepted(window));
    }
    auto back = readBack(150);
    EXPECT_EQ(back->symbol, QStringLiteral("zmieniony"));
    EXPECT_EQ(back->id_osoby, 3);
    EXPECT_EQ(back->Punkt(1).id_osoby, 3);
}

} // namespace
