/*
 * Writes small KW text files into a temporary folder and checks what ReadKwFile makes of them. A
 * file is eleven header lines followed by one line per point: the first line starts with the study
 * type, the eleventh with the number of points. The helpers build these lines and encode them in
 * code page 1250, and each test varies the few fields it is about. The rest covers the companion
 * ini with the scales, out-of-range numbers, the refusal messages and the short summary.
 */
#include "base/Cp1250.h"
#include "exchange/KwFile.h"
#include "model/StudyEnvironment.h"
#include "model/TLomiraV.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Five header lines padded to the columns the instrument line uses.
QString instrumentLine(const QString& parameters, const QString& number) {
    // Fields on this line are found by column, not by separator: the parameters start after 20
    // blanks and the number after 100 more characters. leftJustified does not shorten, so
    // parameters longer than 100 characters would push the number out of its column.
    return QString(20, QLatin1Char(' ')) + parameters.leftJustified(100) + number;
}

// Only the first three values are used; the fourth, the x in the calls, is dropped. The remark may
// contain spaces, so it is padded to 20 characters, which gives the readings behind it a fixed
// starting column.
QString pointLine(const char* values, const QString& remark, const char* readings = "") {
    const QStringList parts = QString::fromLatin1(values).split(QLatin1Char(' '));
    return parts.mid(0, 3).join(QLatin1Char(' ')) + QStringLiteral(" ") + remark.leftJustified(20) +
           QString::fromLatin1(readings);
}

class KwFiles : public ::testing::Test {
protected:
    // The lines must be encodable in code page 1250, since the converted bytes are dereferenced
    // directly. The local QFile closes on return, so the content is on disk before the caller
    // reads the path.
    QString write(const QString& name, const QStringList& lines) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return path;
    }
    // Lines are recognised by their position, so the two marked as unused must stay or all later
    // ones would shift.
    QStringList header(const QString& first, const QString& counts) {
        return {first,
                QStringLiteral("Azotany"),
                QStringLiteral("2014-03-05"),
                QStringLiteral("nieużywany"),
                instrumentLine(QStringLiteral("dł. fali 410 nm"), QStringLiteral("Spekol 11")),
                QStringLiteral("nieużywany"),
                QStringLiteral("Stężenie [mg/l]"),
                QStringLiteral("Krzywa azotanów – łódź"),
                QStringLiteral("uwaga pierwsza"),
                QStringLiteral("uwaga druga"),
                counts};
    }

    QTemporaryDir folder;
    StudyEnvironment env;
    TLomiraV study{env};
};

TEST_F(KwFiles, CurveWithThreeReadingsLeavesRejectedReadingsOutOfTheMean) {
    // The first line says type 0, three readings, rejecting on, limits not accepted, then the two
    // deviations. The count line says two points, czyE 0, the means 1.5 and 2.5, and a formula
    // number. The comma in 1,5 must read like a point.
    QStringList lines = header(QStringLiteral("0 3 1 0 0.5 0.6"), QStringLiteral("2 0 1,5 2.5 5"));
    lines << pointLine("1.5 0.2 1 x", QStringLiteral("wzorzec pierwszy"), " 0.1 0.2 0.9 2 0 0 1")
          << pointLine("3 0.4 2 x", QStringLiteral("drugi"), " 0.4 0.41 0.42 0 0 0 0")
          << QStringLiteral("dopisek");
    const QString path = write(QStringLiteral("HCl2014.KW"), lines);
    ASSERT_TRUE(ReadKwFile(study, path).ok());

    EXPECT_EQ(study.typ_danych, cLomira);
    EXPECT_EQ(study.ilepowt(), 3);
    EXPECT_TRUE(study.odrzucac);
    EXPECT_FALSE(study.WartNorm.przyjete);
    EXPECT_DOUBLE_EQ(study.WartNorm.odchyl1, 0.5);
    EXPECT_DOUBLE_EQ(study.WartNorm.odchyl2, 0.6);
    // The first line ends without range names, so the defaults 10 and 90 stand.
    EXPECT_EQ(study.nazwy_zakr[0], QStringLiteral("10"));
    EXPECT_EQ(study.nazwy_zakr[1], QStringLiteral("90"));
    EXPECT_EQ(study.stara_data, QStringLiteral("2014-03-05"));
    EXPECT_EQ(study.param_pracy_przyrz, QStringLiteral("dł. fali 410 nm"));
    EXPECT_EQ(study.nr_przyrz, QStringLiteral("Spekol 11"));
    EXPECT_EQ(study.Ftytul_osi_x, QStringLiteral("Stężenie [mg/l]"));
    EXPECT_EQ(study.TytulWykrP, QStringList{QStringLiteral("Krzywa azotanów – łódź")});
    // A line left over after the announced points is kept as a further remark.
    EXPECT_EQ(study.uwagi, (QStringList{QStringLiteral("uwaga pierwsza"),
                                        QStringLiteral("uwaga druga"), QStringLiteral("dopisek")}));
    EXPECT_EQ(study.czyE, 0);
    EXPECT_DOUBLE_EQ(study.WartNorm.srednia1, 1.5);
    EXPECT_DOUBLE_EQ(study.WartNorm.srednia2, 2.5);
    EXPECT_EQ(study.domyslny_wzor, kWielomian2st);

    ASSERT_EQ(study.ile(), 2);
    const T1Pomiar& first = study.Punkt(1);
    EXPECT_DOUBLE_EQ(first.wart_x, 1.5);
    EXPECT_EQ(first.uwagi, QStringLiteral("wzorzec pierwszy"));
    EXPECT_DOUBLE_EQ(first.odczyty[3], 0.9);
    // After its three readings the point line carries a count and one rejection flag per reading.
    // Here reading 3 is flagged, leaving two.
    EXPECT_EQ(first.ile_usr, 2);
    EXPECT_TRUE(first.odrzuc_odczyt[3]);
    EXPECT_FALSE(first.odrzuc_odczyt[1]);
    // The mean is computed anew from the accepted readings, (0.1 + 0.2) / 2 = 0.15, and replaces
    // the 0.2 written in the file.
    EXPECT_NEAR(first.wart_y, 0.15, 1e-12);
    const T1Pomiar& second = study.Punkt(2);
    // The file gives 0 as the count, yet no reading is flagged, so all three enter the mean: (0.4
    // + 0.41 + 0.42) / 3 = 0.41.
    EXPECT_EQ(second.ile_usr, 3);
    EXPECT_NEAR(second.wart_y, 0.41, 1e-12);
}

TEST_F(KwFiles, EachCardTypeWithRangeNamesAndScalesOnItsCountLine) {
    // Each of the 34 scale numbers equals its position on the line, so an expected value below
    // also tells which position the field is read from.
    QString scales;
    for (int i = 1; i <= 34; ++i)
        scales += QStringLiteral(" %1").arg(i);
    // The same study object takes every type in turn. The single point expected each time shows
    // that nothing piles up from the previous file.
    for (int typ = cShewhart; typ <= cKartaProbPowtorz; ++typ) {
        QStringList lines = header(QStringLiteral("%1 1 0 1 0,25 0.5 dolny     górny").arg(typ),
                                   QStringLiteral("1 1 10.5 11 -3") + scales);
        lines << pointLine("1 10.2 1 x", QStringLiteral("próba"));
        const QString path = write(QStringLiteral("karta%1.kw").arg(typ), lines);
        ASSERT_TRUE(ReadKwFile(study, path).ok()) << typ;
        EXPECT_EQ(study.typ_danych, typ);
        EXPECT_TRUE(study.WartNorm.przyjete);
        EXPECT_DOUBLE_EQ(study.WartNorm.odchyl1, 0.25);
        EXPECT_EQ(study.nazwy_zakr[0], QStringLiteral("dolny"));
        EXPECT_EQ(study.nazwy_zakr[1], QStringLiteral("górny"));
        EXPECT_EQ(study.czyE, 1);
        // The formula number -3 matches no formula, and the linear one is taken.
        EXPECT_EQ(study.domyslny_wzor, kLiniowa);
        EXPECT_DOUBLE_EQ(study.Skala[0].y.Start, 1);
        // The fifth number belongs to the x axis although the other x values start only at the
        // tenth.
        EXPECT_EQ(study.Skala[0].x.czest, 5);
        EXPECT_TRUE(study.Skala[0].y.AutKoma);
        EXPECT_DOUBLE_EQ(study.Skala[0].x.Start, 10);
        EXPECT_EQ(study.Skala[0].x.koma, 13);
        EXPECT_DOUBLE_EQ(study.Skala[1].y.Start, 18);
        EXPECT_DOUBLE_EQ(study.Skala[1].x.Increment, 29);
        ASSERT_EQ(study.ile(), 1);
        EXPECT_DOUBLE_EQ(study.Punkt(1).wart_y, 10.2);
    }
}

TEST_F(KwFiles, VersionMarkGivesOneReadingAndTheCompanionIniGivesTheScales) {
    // Nothing after the type is a number here, so the rest is taken as range names and the study
    // gets one reading per point. The count line has no scale numbers, which leaves the scales to
    // the ini file.
    QStringList lines = header(QStringLiteral("1 v2          górne"), QStringLiteral("0 0 0 0 1"));
    const QString path = write(QStringLiteral("stara.karta.KW"), lines);
    QFile ini(folder.filePath(QStringLiteral("stara.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SKALA_Y]\nPOCZATEK=0.5\nKONIEC=-1\nODSTEP=0.1\nKOMA=2\n"
              "[SKALA_X]\nCZESTOTL=3\n[SKALA_Y90]\nPOCZATEK=-1\n");
    ini.close();
    // With two dots in the name the expected result changes just the three characters after the
    // first dot: kar becomes ini and ta.KW stays behind it.
    EXPECT_EQ(KwCompanionIni(path).toStdString(), folder.filePath(QStringLiteral("stara.inita.KW")).toStdString());
    const QString simple = write(QStringLiteral("stara.KW"), lines);
    EXPECT_EQ(KwCompanionIni(simple), folder.filePath(QStringLiteral("stara.ini")));
    ASSERT_TRUE(ReadKwFile(study, simple).ok());
    EXPECT_EQ(study.ilepowt(), 1);
    EXPECT_EQ(study.nazwy_zakr[0], QStringLiteral("v2"));
    EXPECT_EQ(study.nazwy_zakr[1], QStringLiteral("górne"));
    EXPECT_DOUBLE_EQ(study.Skala[0].y.Start, 0.5);
    // A given start switches the automatic minimum off, while -1 as the end leaves the maximum
    // automatic. The same goes for the decimals: KOMA=2 fixes them, and the section without KOMA
    // keeps them automatic.
    EXPECT_FALSE(study.Skala[0].y.AutMin);
    EXPECT_TRUE(study.Skala[0].y.AutMax);
    EXPECT_EQ(study.Skala[0].y.koma, 2);
    EXPECT_FALSE(study.Skala[0].y.AutKoma);
    EXPECT_EQ(study.Skala[0].x.czest, 3);
    EXPECT_TRUE(study.Skala[1].y.AutMin);
    EXPECT_TRUE(study.Skala[1].y.AutKoma);
    EXPECT_EQ(study.ile(), 0);
}

// Numbers no field can hold read as 0, as anything unparsable does, instead of
// overflowing a whole-number field or carrying nan and inf into the study.
TEST_F(KwFiles, NumbersOutOfRangeReadAsZero) {
    QString scales;
    // Positions 4, 5 and 13 are the whole-number fields of the first scale: the decimals of y, the
    // label frequency of x and the decimals of x. The neighbouring values are 1, so a field read
    // from a wrong position would not be 0.
    for (int i = 1; i <= 34; ++i)
        scales += i == 4 || i == 5 || i == 13 ? QStringLiteral(" 4.9e72") : QStringLiteral(" 1");
    QStringList lines =
        header(QStringLiteral("1 1 0 1 nan inf"), QStringLiteral("1 1 inf -nan 1") + scales);
    lines << pointLine("nan -inf 1 x", QStringLiteral("próba"));
    const QString path = write(QStringLiteral("skrajne.KW"), lines);
    ASSERT_TRUE(ReadKwFile(study, path).ok());
    EXPECT_EQ(study.Skala[0].y.koma, 0);
    EXPECT_EQ(study.Skala[0].x.czest, 0);
    EXPECT_EQ(study.Skala[0].x.koma, 0);
    EXPECT_EQ(study.Skala[1].y.koma, 1);
    EXPECT_EQ(study.WartNorm.odchyl1, 0);
    EXPECT_EQ(study.WartNorm.odchyl2, 0);
    EXPECT_EQ(study.WartNorm.srednia1, 0);
    EXPECT_EQ(study.WartNorm.srednia2, 0);
    ASSERT_EQ(study.ile(), 1);
    EXPECT_EQ(study.Punkt(1).wart_x, 0);
    EXPECT_EQ(study.Punkt(1).wart_y, 0);
}

TEST_F(KwFiles, FilesThatAreNoStudiesAreRefused) {
    // In order: a type number past the last card, no number at all, a file that ends after its
    // first line, one point over the limit of 200, and three points announced with one present.
    const struct {
        QStringList lines;
        const char* message;
    } cases[] = {
        {header(QStringLiteral("6 1 0 0 0 0"), QStringLiteral("0")), "%1 nie jest plikiem krzywej"},
        {header(QStringLiteral("tekst"), QStringLiteral("0")), "%1 nie jest plikiem krzywej"},
        {{QStringLiteral("0 1 0 0 0 0")}, "%1 nie jest plikiem krzywej"},
        {header(QStringLiteral("0 1 0 0 0 0"), QStringLiteral("201")),
         "Plik %1 ma więcej niż 200 punktów."},
        {header(QStringLiteral("0 1 0 0 0 0"), QStringLiteral("3")) << QStringLiteral("1 2 1 x"),
         "Plik %1 jest niekompletny: brak wierszy punktów."},
    };
    for (const auto& c : cases) {
        const QString path = write(QStringLiteral("zly.KW"), c.lines);
        const Status read = ReadKwFile(study, path);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), QString::fromUtf8(c.message).arg(QStringLiteral("zly.KW")));
        // A refused file leaves no points in the study, not even the one complete point of the
        // last case.
        EXPECT_EQ(study.ile(), 0);
    }
    const Status missing = ReadKwFile(study, folder.filePath(QStringLiteral("brak.KW")));
    // A file that cannot be opened is named with its full path, whereas the refusals above give
    // only the file name.
    EXPECT_EQ(missing.error(), QStringLiteral("Błąd w odczycie pliku ") + folder.filePath(QStringLiteral("brak.KW")));
}

TEST_F(KwFiles, SummaryIsTheDateAndSubstanceLines) {
    // The summary needs no points, and it returns the date as the text in the file, not as a
    // parsed date.
    const QString path = write(QStringLiteral("a.KW"), header(QStringLiteral("0 1 0 0 0 0"), QStringLiteral("0")));
    const Result<KwFileSummary> summary = ReadKwSummary(path);
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary->date, QStringLiteral("2014-03-05"));
    EXPECT_EQ(summary->substance, QStringLiteral("Azotany"));
}

} // namespace
