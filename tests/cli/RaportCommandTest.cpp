/*
 * Runs the raport subcommand in-process and checks its exit code, its two output streams and the
 * files it saves for the documents dane, korelacja, liniowosc and pasmo. A test hands its
 * arguments to the fixture; the points travel as text on standard input (named by "-"), as a data
 * file or as a study in a database. What comes back is parsed as JSON, compared as text or looked
 * for on disk. Each test gets a fresh fixture, so no saved file or setting passes from one test to
 * the next.
 */
#include "RunCommand.h"
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "TempUserFolders.h"
#include "TestCurveStore.h"
#include "app/cli/CliDispatcher.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace lomira;
using namespace lomira::cli;

namespace {

using Outcome = lomira::test::CommandOutcome;

// Only joins a path below the data folder fixed at build time. A missing file shows up later, as a
// command that fails or a file that will not open.
QString DataFile(const char* name) {
    return QStringLiteral(LOMIRA_TEST_DATA_DIR) + QStringLiteral("/raport/") +
           QString::fromUtf8(name);
}

// Every run reads the settings of a user of its own, so the user's margins,
// header and options of whoever runs the tests never reach the documents.
class RaportCommand : public ::testing::Test {
protected:
    // `args` starts with the document's name, since RunCommand puts "raport" in front of it.
    // `input` becomes standard input, for arguments that name "-" as the points file; when left
    // out, standard input is empty.
    Outcome Raport(QStringList args, const QString& input = QString()) {
        return lomira::test::RunCommand(QStringLiteral("raport"), std::move(args), input);
    }

    // Gives a path in the test's own temporary folder without creating anything there, so a name
    // not yet written also serves as a file or folder that does not exist.
    QString OutputFile(const char* name) const {
        return m_output.filePath(QString::fromUtf8(name));
    }

private:
    // Lives as long as the fixture, because it works through environment variables that the whole
    // test process shares and has to put them back after each test.
    lomira::test::TempUserFolders m_userFolders;
    QTemporaryDir m_output;
};

// Five points close to a line, with the decimal commas RunCli sets. The means are 3 and 6.02, so b
// = 19.9 / 10 = 1.99 and a = 6.02 - 1.99 * 3 = 0.05; the expected figures for these points follow
// from the two.
const QString kStraight = QStringLiteral("1 2,1\n2 3,9\n3 6,2\n4 7,8\n5 10,1\n");
const QString kCurved =
    QStringLiteral("1 2,53\n2 4,97\n3 8,53\n4 12,97\n5 18,53\n6 24,97\n7 32,53\n8 40,97\n");

TEST_F(RaportCommand, StatisticsAsJsonCarryEveryRowWithItsVerdict) {
    const Outcome o =
        Raport({QStringLiteral("dane"), QStringLiteral("-"), QStringLiteral("--json")}, kStraight);
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    const QJsonObject json = o.json();
    // keys() returns the names sorted, capitals first, so the list has to be in that order. A row
    // too many fails as surely as a row too few.
    EXPECT_EQ(json.keys(),
              QStringList({"CI_a", "CI_b", "DL", "RSD", "RSS", "Vm", "a", "b", "r", "t_a", "t_b"}));
    EXPECT_DOUBLE_EQ(json[QStringLiteral("b")][QStringLiteral("wartosc")].toDouble(), 1.99);
    // The text form is rounded and has a decimal comma. The residual squares sum to 0.107, RSD =
    // sqrt(0.107 / 3) = 0.18886, and 3 * 0.18886 / 1.99 = 0.2847.
    EXPECT_EQ(json[QStringLiteral("DL")][QStringLiteral("tekst")].toString(),
              QStringLiteral("0,2847"));
    // A coefficient is significant when its t exceeds the critical one. Here t_b is 1.99 / 0.0597,
    // about 33.3, and t_a is 0.05 / 0.198, about 0.25, against 3.1824.
    EXPECT_TRUE(json[QStringLiteral("t_b")][QStringLiteral("istotny")].toBool());
    EXPECT_FALSE(json[QStringLiteral("t_a")][QStringLiteral("istotny")].toBool());
    EXPECT_DOUBLE_EQ(json[QStringLiteral("t_b")][QStringLiteral("t_kr")].toDouble(), 3.1824);

    // The same points at 99%: with 5 points less 2 coefficients, 3 degrees of freedom remain, and
    // the critical t rises from 3.1824 to 5.8409.
    const Outcome p99 = Raport({QStringLiteral("dane"), QStringLiteral("-"), QStringLiteral("--p"),
                                QStringLiteral("99"), QStringLiteral("--json")},
                               kStraight);
    EXPECT_NEAR(p99.json()[QStringLiteral("t_b")][QStringLiteral("t_kr")].toDouble(), 5.8409, 1e-3);
}

// Three readings a level, from the means (the half-widths scaled by 1/√3, t for 5 - 2
// degrees of freedom) and from the 15 single readings (t for 13); every value worked out by
// hand in exact fractions from the readings of the file.
TEST_F(RaportCommand, StatisticsOfRepeatedReadingsInBothDeviationModes) {
    // Both modes share b and a, because with equally many readings at each level the line through
    // the means is also the line through the single readings; only the spread differs. In both
    // rows RSD is the square root of RSS, and DL is 3 * RSD / b: for mode 0, 3 * 0.00109693 /
    // 0.199567 = 0.0164896.
    const struct {
        const char* tryb;
        std::map<QString, double> values;
    } cases[] = {
        {"0",
         {{"b", 0.199567204301075},
          {"a", 0.001875},
          {"RSS", 1.20325567502987e-06},
          {"RSD", 0.00109693011401359},
          {"Vm", 0.177307902425451},
          {"CI_b", 0.000330446858761719},
          {"CI_a", 0.00136446945962032},
          {"t_b", 1109.638927785},
          {"t_a", 2.52482679767206},
          {"DL", 0.016489634925567},
          {"r", 0.999998781776151}}},
        {"1",
         {{"b", 0.199567204301075},
          {"a", 0.001875},
          {"RSS", 9.75610008271299e-06},
          {"RSD", 0.00312347564144704},
          {"Vm", 0.50487894095239},
          {"CI_b", 0.000638763651298859},
          {"CI_a", 0.002637560233978},
          {"t_b", 674.967943613189},
          {"t_a", 1.53579431014192},
          {"DL", 0.0469537415085722},
          {"r", 0.999985732832245}}},
    };
    for (const auto& c : cases) {
        const Outcome o =
            Raport({QStringLiteral("dane"), DataFile("trzy_odczyty.txt"), QStringLiteral("--tryb"),
                    QString::fromUtf8(c.tryb), QStringLiteral("--json")});
        ASSERT_EQ(o.code, 0) << o.err.toStdString();
        const QJsonObject json = o.json();
        for (const auto& [key, value] : c.values) {
            // The tolerance scales with the value, since the figures run from about 1e-6 to above
            // 1000: it is 1.2e-17 for the RSS of mode 0 and 1.1e-8 for its t_b. A key that is
            // absent reads as 0 and fails too.
            EXPECT_NEAR(json[key][QStringLiteral("wartosc")].toDouble(), value,
                        1e-11 * std::fabs(value))
                << c.tryb << ' ' << key.toStdString();
        }
    }
}

TEST_F(RaportCommand, OtherFormulaListsItsFormulaInsteadOfTheLineCoefficients) {
    const Outcome o = Raport({QStringLiteral("dane"), QStringLiteral("-"), QStringLiteral("--wzor"),
                              QStringLiteral("5"), QStringLiteral("--json")},
                             kCurved);
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    EXPECT_EQ(o.json().keys(), QStringList({"RSD", "RSS", "r", "wzor"}));
    // isNull() is true for a null that was written and false for a key that is absent, so the row
    // has to be there and say that a formula has no single value.
    EXPECT_TRUE(o.json()[QStringLiteral("wzor")][QStringLiteral("wartosc")].isNull());
}

TEST_F(RaportCommand, CorrelationAndLinearityNameTheBestFormula) {
    const Outcome correlation = Raport(
        {QStringLiteral("korelacja"), QStringLiteral("-"), QStringLiteral("--json")}, kCurved);
    ASSERT_EQ(correlation.code, 0) << correlation.err.toStdString();
    // korelacja weighs six formulas and liniowosc five, which is why the same points give 6 as the
    // best here and 5 further down.
    EXPECT_EQ(correlation.json()[QStringLiteral("wzory")].toArray().size(), 6);
    // The cubic fits a parabola at least as closely as the parabola itself.
    EXPECT_EQ(correlation.json()[QStringLiteral("najlepszy")].toInt(), 6);

    const Outcome curved = Raport(
        {QStringLiteral("liniowosc"), QStringLiteral("-"), QStringLiteral("--json")}, kCurved);
    ASSERT_EQ(curved.code, 0) << curved.err.toStdString();
    EXPECT_FALSE(curved.json()[QStringLiteral("liniowa")].toBool());
    EXPECT_EQ(curved.json()[QStringLiteral("najlepszy")].toInt(), 5);
    const QJsonArray funkcje = curved.json()[QStringLiteral("funkcje")].toArray();
    ASSERT_EQ(funkcje.size(), 5);
    EXPECT_EQ(funkcje[4].toObject().keys(),
              QStringList({"f_kryt", "pg", "sd", "wariancja", "wzor"}));
    // Index 4 is the fifth function. 6.61 is the rounded 95% F value for 1 and 5 degrees of
    // freedom, the 5 being eight points less the three coefficients of a parabola.
    EXPECT_DOUBLE_EQ(funkcje[4][QStringLiteral("f_kryt")].toDouble(), 6.61);
    EXPECT_TRUE(funkcje[0][QStringLiteral("pg")].isNull());

    // The counterpart of the curved points, so that both verdicts of the linearity test are seen.
    const Outcome straight = Raport(
        {QStringLiteral("liniowosc"), QStringLiteral("-"), QStringLiteral("--json")}, kStraight);
    EXPECT_TRUE(straight.json()[QStringLiteral("liniowa")].toBool());
}

TEST_F(RaportCommand, BandInBothModes) {
    // Two readings in one call, one written "--y 7" and one "--y=2", are answered in the order
    // given. For 7, x = (7 - 0.05) / 1.99 = 3.4925, and the half-width is 3.1824 * 0.18886 / 1.99
    // * sqrt(1/5 + 0.4925² / 10) = 0.1430, so x_od = 3.3494.
    const Outcome readings =
        Raport({QStringLiteral("pasmo"), QStringLiteral("-"), QStringLiteral("--y"),
                QStringLiteral("7"), QStringLiteral("--y=2"), QStringLiteral("--json")},
               kStraight);
    ASSERT_EQ(readings.code, 0) << readings.err.toStdString();
    const QJsonArray rows = readings.json()[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0][QStringLiteral("wejscie")].toDouble(), 7);
    EXPECT_NEAR(rows[0][QStringLiteral("wartosc")].toDouble(), 3.4924623115577886, 1e-12);
    EXPECT_NEAR(rows[0][QStringLiteral("x_od")].toDouble(), 3.349440910232383, 1e-9);
    // The half-width in x carried over to y by the slope: 7 + 1.99 * 0.14302 = 7.2846.
    EXPECT_NEAR(rows[0][QStringLiteral("y_do")].toDouble(), 7.284612588637557, 1e-9);
    EXPECT_DOUBLE_EQ(rows[1][QStringLiteral("wejscie")].toDouble(), 2);

    // Here x is given and wartosc is the reading on the line, 0.05 + 1.99 * 2.5 = 5.025. --m 2
    // adds 1/2 under the root: sqrt(1/2 + 1/5 + 0.5² / 10) = 0.8515, which makes a half-width of
    // 0.2572 on each side of 2.5.
    const Outcome concentrations = Raport(
        {QStringLiteral("pasmo"), QStringLiteral("-"), QStringLiteral("--x"), QStringLiteral("2,5"),
         QStringLiteral("--m"), QStringLiteral("2"), QStringLiteral("--json")},
        kStraight);
    ASSERT_EQ(concentrations.code, 0) << concentrations.err.toStdString();
    const QJsonObject row =
        concentrations.json()[QStringLiteral("wiersze")].toArray()[0].toObject();
    EXPECT_NEAR(row[QStringLiteral("wartosc")].toDouble(), 5.025, 1e-12);
    EXPECT_NEAR(row[QStringLiteral("x_od")].toDouble(), 2.2428408662595087, 1e-9);
    EXPECT_NEAR(row[QStringLiteral("x_do")].toDouble(), 2.7571591337404913, 1e-9);
}

TEST_F(RaportCommand, StudyThatCannotBeComputedEndsWithTheDocumentsMessage) {
    // These points can be read but are too few: one point for a line, or three levels where
    // liniowosc needs four. That counts as bad input, not as a failed run.
    const struct {
        const char* document;
        QString points;
        const char* message;
    } cases[] = {
        {"dane", QStringLiteral("1 2\n"), "Wystąpił błąd w czasie obliczeń: za mała liczba danych"},
        {"pasmo", QStringLiteral("1 2\n"),
         "Wystąpił błąd w czasie obliczeń: za mała liczba danych"},
        {"liniowosc", QStringLiteral("1 2\n2 4,1\n3 5,9\n"),
         "Nie można przeprowadzić testu liniowości, potrzeba co najmniej 4 poziomów kalibracji."},
    };
    for (const auto& c : cases) {
        QStringList args{QString::fromUtf8(c.document), QStringLiteral("-"),
                         QStringLiteral("--json")};
        // pasmo without --x or --y is refused for its arguments, so a value is given to let the
        // number of points be what stops it.
        if (QString::fromUtf8(c.document) == u"pasmo")
            args << QStringLiteral("--x") << QStringLiteral("1");
        const Outcome o = Raport(args, c.points);
        EXPECT_EQ(o.code, kExitBadInput) << c.document;
        EXPECT_EQ(o.err.trimmed(), QString::fromUtf8(c.message)) << c.document;
        // The message goes to the error stream alone, so a reader of the JSON gets nothing at all
        // and not half a document.
        EXPECT_TRUE(o.out.isEmpty()) << c.document;
    }
}

TEST_F(RaportCommand, RefusesWhatItCannotDo) {
    const QString file = DataFile("trzy_odczyty.txt");
    // The rules behind these rows: a document needs one output form and not two, it must be one
    // raport knows, pasmo takes either --x or --y, dane takes neither, and --baza needs --id and a
    // database that exists.
    const QList<QStringList> bad{
        {QStringLiteral("dane"), file},
        {QStringLiteral("dane"), file, QStringLiteral("--json"), QStringLiteral("--rtf"),
         QStringLiteral("x.rtf")},
        {QStringLiteral("wykres"), file, QStringLiteral("--json")},
        {QStringLiteral("pasmo"), file, QStringLiteral("--json")},
        {QStringLiteral("pasmo"), file, QStringLiteral("--x"), QStringLiteral("1"),
         QStringLiteral("--y"), QStringLiteral("1"), QStringLiteral("--json")},
        {QStringLiteral("dane"), file, QStringLiteral("--x"), QStringLiteral("1"),
         QStringLiteral("--json")},
        // The band belongs to the straight lines only.
        {QStringLiteral("pasmo"), file, QStringLiteral("--wzor"), QStringLiteral("5"),
         QStringLiteral("--x"), QStringLiteral("1"), QStringLiteral("--json")},
        {QStringLiteral("dane"), QStringLiteral("--baza"), OutputFile("brak.baza"),
         QStringLiteral("--json")},
        {QStringLiteral("dane"), QStringLiteral("--baza"), OutputFile("brak.baza"),
         QStringLiteral("--id"), QStringLiteral("1"), QStringLiteral("--json")},
    };
    for (const QStringList& args : bad) {
        const Outcome o = Raport(args);
        EXPECT_EQ(o.code, kExitBadInput) << args.join(u' ').toStdString();
        // Only the exit code and the presence of a message are checked, so the wording can change
        // without touching this test.
        EXPECT_FALSE(o.err.isEmpty()) << args.join(u' ').toStdString();
    }
}

TEST_F(RaportCommand, DocumentsAreSavedInEveryForm) {
    const QString file = DataFile("trzy_odczyty.txt");
    const struct {
        const char* document;
        const char* option;
        const char* name;
        // The leading bytes that mark the file format. They show that the right kind of file was
        // written and say nothing of its content.
        QByteArray start;
    } cases[] = {
        {"dane", "--rtf", "dane.rtf", "{\\rtf1"},
        {"korelacja", "--html", "korelacja.html", "<!DOCTYPE HTML"},
        {"liniowosc", "--pdf", "liniowosc.pdf", "%PDF"},
        {"pasmo", "--rtf", "pasmo.rtf", "{\\rtf1"},
    };
    for (const auto& c : cases) {
        const QString out = OutputFile(c.name);
        QStringList args{QString::fromUtf8(c.document), file, QString::fromUtf8(c.option), out};
        if (QString::fromUtf8(c.document) == u"pasmo")
            args << QStringLiteral("--y") << QStringLiteral("0,5");
        const Outcome o = Raport(args);
        ASSERT_EQ(o.code, 0) << c.document << o.err.toStdString();
        QFile saved(out);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(saved.readAll().startsWith(c.start)) << c.name;
    }
}

TEST_F(RaportCommand, ADocumentForAMissingFolderFailsWithThePolishReasonAndNoFile) {
    const QString folder = OutputFile("brak");
    // Each form is tried against the missing folder. Arguments that are in order but cannot be
    // carried out end with kExitFailed, unlike the refused ones.
    for (const char* option : {"--rtf", "--html", "--pdf"}) {
        const QString out = folder + QStringLiteral("/dane");
        const Outcome o = Raport(
            {QStringLiteral("dane"), DataFile("trzy_odczyty.txt"), QString::fromUtf8(option), out});
        EXPECT_EQ(o.code, kExitFailed) << option;
        // arg() with both values fills %1 and %2 in one pass, so a percent sign in the path is not
        // taken for a placeholder.
        EXPECT_EQ(o.err, QStringLiteral("Nie można zapisać pliku %1:\nfolder %2 nie istnieje\n")
                             .arg(out, QDir::toNativeSeparators(folder)))
            << option;
        // The command must not create the folder on its way to failing.
        EXPECT_FALSE(QFileInfo::exists(folder)) << option;
    }
}

TEST_F(RaportCommand, StoredCurveGivesWhatItsPointsFileGivesUnderItsSubstance) {
    lomira::test::TempDatabase database;
    {
        // The prompt lives in this block only and is gone before the command opens the database by
        // its path. The curve has to be stored by then, hence the ASSERT.
        lomira::test::ScriptedPrompt prompt;
        const Status stored = lomira::test::StoreTestCurve(*database.connect(prompt),
                                                           {lomira::test::kPiecPoziomowPoTrzy});
        ASSERT_TRUE(stored) << stored.error().toStdString();
    }
    QString points;
    for (std::size_t i = 0; i < lomira::test::kPiecPoziomowPoTrzy.size(); ++i) {
        // The levels are numbered from 1, and that number is written as the concentration.
        points += QString::number(i + 1);
        // 17 significant digits bring back the same double when read, so both runs start from
        // equal readings. number() writes a decimal point although the command runs with the
        // decimal comma, so the reader has to take the point as well.
        for (double y : lomira::test::kPiecPoziomowPoTrzy[i])
            points += QLatin1Char(' ') + QString::number(y, 'g', 17);
        points += QLatin1Char('\n');
    }
    const QStringList stored{QStringLiteral("--baza"), database.path(), QStringLiteral("--id"),
                             QStringLiteral("15")};
    const Outcome fromDatabase = Raport(QStringList{QStringLiteral("dane")} + stored +
                                        QStringList{QStringLiteral("--json")});
    ASSERT_EQ(fromDatabase.code, 0) << fromDatabase.err.toStdString();
    const Outcome fromFile =
        Raport({QStringLiteral("dane"), QStringLiteral("-"), QStringLiteral("--json")}, points);
    // The whole text is compared, so the JSON can hold nothing that tells a stored study from a
    // points file; the substance is looked for in the HTML instead.
    EXPECT_EQ(fromDatabase.out, fromFile.out);

    const QString html = OutputFile("dane.html");
    ASSERT_EQ(Raport(QStringList{QStringLiteral("dane")} + stored +
                     QStringList{QStringLiteral("--html"), html})
                  .code,
              0);
    QFile saved(html);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Oznaczana substancja: Azotany")));
    // The brackets require UV to be the whole text of an element, not letters inside a longer
    // word.
    EXPECT_TRUE(text.contains(QStringLiteral(">UV<")));
}

TEST_F(RaportCommand, FullReportAsPdfReadsAsTheStoredText) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text is extracted by an outside tool, so a machine without it skips the test and does
    // not fail it.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = OutputFile("dane.pdf");
    const Outcome o = Raport(
        {QStringLiteral("dane"), DataFile("trzy_odczyty.txt"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(o.code, 0) << o.err.toStdString();
    QProcess text;
    // "-" sends the text to standard output, and -layout keeps the columns in place, so the lines
    // can be compared with the stored ones.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False when the tool could not be started as well as when it runs past 30 seconds.
    ASSERT_TRUE(text.waitForFinished(30000));
    QFile expected(DataFile("trzy_odczyty_dane.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // A study of a points file is dated the day it is read.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Spaces and line breaks count too, so a change in the report's layout calls for a new stored
    // text. {DATA} marks where the date goes.
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()),
              QString::fromUtf8(expected.readAll()).replace(QStringLiteral("{DATA}"), today));
}

} // namespace
