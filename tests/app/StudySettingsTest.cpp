/*
 * Checks that the settings a laboratory keeps in its INI files reach the calculations of a
 * calibration study. start() prepares the files, connects a fresh database, reads the settings and
 * stores one curve; openedCurve() then loads that curve into the context's study and fits it. The
 * tests look for the settings in what the fit gives: the number of points, the t quantile, the
 * uncertainty, the formula text and the titles. Some change the settings while the study is open,
 * where a new fit, without another read of the database, has to show the change or its absence.
 */
#include "TempAppContext.h"
#include "app/core/AppContext.h"
#include "app/core/CurveDeviationChoice.h"
#include "base/IniFile.h"
#include "charts/study/MeanChartOptions.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/TLomira.h"
#include "stats/StudentT.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

constexpr int kStudyId = 1;
constexpr int kPoints = 4;
// With three readings per standard the two ways of fitting differ in their point count: 4 when the
// means are used, 12 when every reading counts.
constexpr int kReadings = 3;
// How far each standard's mean reading lies from the straight line.
constexpr double kOffsets[kPoints] = {0.004, -0.003, 0.001, 0.002};

// A curve of four standards read three times each, written past the program's own writer
// so that only the reading goes through the study record.
void storeCurve(TDataM& db) {
    WriteTransaction write(db);
    const auto run = [&db](const QString& sql) { db.execute(SqlStatement(sql)); };
    run(QStringLiteral("INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (1, 'Anna', 'Nowak')"));
    run(QStringLiteral(
        "INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, ID_METODY) VALUES (1, 'Azot', 'Azotu', 1)"));
    run(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'PN-1')"));
    run(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ILE_SERII, ILE_POWT, ID_WSK, ID_METODY, "
                       "ID_OSOBY, DATA, DEF_WZOR) VALUES (%1, 0, %2, %3, 1, 1, 1, "
                       "'2026-03-05', 1)")
            .arg(kStudyId)
            .arg(kPoints)
            .arg(kReadings));
    for (int nr = 1; nr <= kPoints; ++nr) {
        // QString::arg fills both %2 markers with nr, so each standard's number is also its X. VY
        // then follows 0.1 * X plus the offset: 0.104, 0.197, 0.301 and 0.402.
        run(QStringLiteral("INSERT INTO OZNACZENIA (ID_BAD, NR, VX, VY, ODRZUCIC) "
                           "VALUES (%1, %2, %2, %3, 'N')")
                .arg(kStudyId)
                .arg(nr)
                .arg(0.1 * nr + kOffsets[nr - 1]));
        for (int powt = 1; powt <= kReadings; ++powt) {
            // The readings lie 0.001 below, at and 0.001 above the standard's VY, so their mean
            // equals it: 0.103, 0.104 and 0.105 for the first.
            run(QStringLiteral("INSERT INTO POWTORZENIA (ID_BAD, NR, NR_POWT, ODCZYT, ODRZUCIC) "
                               "VALUES (%1, %2, %3, %4, 'N')")
                    .arg(kStudyId)
                    .arg(nr)
                    .arg(powt)
                    .arg(0.1 * nr + kOffsets[nr - 1] + 0.001 * (powt - 2)));
        }
    }
    write.commit();
}

struct StudySettingsFixture : ::testing::Test {
    lomira::test::TempAppContext app;
    // Must stay below app: members are initialised in the order of declaration, and the reference
    // is taken from app.
    AppContext& context = app.context();

    // A laboratory that chose everything other than the defaults.
    void writeChosenSettings() const {
        // A setting that is not read shows as a failed check, because its default differs. A 1
        // under RSD KRZYWEJ makes every reading a point of the fit; a 1 under a PRAWD key selects
        // p99.
        IniFile user(app.folders().UserSettingsFile());
        user.writeInteger(QStringLiteral("OBLICZENIA"), QStringLiteral("RSD KRZYWEJ"), 1);
        user.writeBool(QStringLiteral("OBLICZENIA"), QStringLiteral("PRECYZJA TYLKO KALIBRACJI"),
                       true);
        for (const char* key : {"PRAWD_F", "PRAWD_T", "PRAWD_GRUBBSA"})
            user.writeInteger(QStringLiteral("TESTY_STAT"), QString::fromUtf8(key), 1);
        user.writeString(QStringLiteral("NAPISY1"), QStringLiteral("TYTUL_WYKRESU"),
                         QStringLiteral("Krzywa laboratorium"));
        user.writeBool(QStringLiteral("Shewhart"), QStringLiteral("DATY NA OSI X"), true);
        // The key's 2 counts from one, so the text lands in opis_gorny[1]. The lower counterpart
        // is not written, and its default has to remain.
        user.writeString(QStringLiteral("Shewhart"), QStringLiteral("opis2g"),
                         QStringLiteral("UWL"));
        // The decimal separator belongs to the database location file, not to the user settings
        // file.
        IniFile location(app.folders().DatabaseLocationFile());
        location.writeString(QStringLiteral("WPROWADZANIE DANYCH"),
                             QStringLiteral("DECIMAL SEPARATOR"), QStringLiteral("."));
    }

    // The program started on a fresh database that holds the curve.
    void start(bool withChosenSettings) {
        QDir().mkpath(app.folders().UserSettingsFolder());
        if (withChosenSettings)
            writeChosenSettings();
        // A failed ASSERT leaves only this function, not the test that called it; the tests
        // therefore wrap start() in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(app.connectFreshDatabase());
        // The files have to be written before this call, and the database connected before
        // storeCurve() uses the data module.
        context.readUserSettings();
        storeCurve(*context.dataModule());
    }

    // The open study of the program, read from the database and fitted.
    TLomira& openedCurve() {
        TLomira& study = *context.study();
        // EXPECT is used because ASSERT needs a function returning void; after a failure the study
        // is still returned and the caller's checks go on.
        EXPECT_TRUE(study.Odczyt_bad(kStudyId));
        EXPECT_TRUE(study.Obliczenie_krzywej(kLiniowa)) << study.errorstr.toStdString();
        return study;
    }
};

// The coverage factor of the expanded uncertainty: the t quantile the fit used.
double coverage(const TLomira& study) {
    // The expanded uncertainty is the standard one times the factor, so dividing the two gives the
    // factor back, whatever the scatter of the curve.
    const TNiepewnosc u = study.Delta(0.25, 1);
    return u.uext / u.ustd;
}

} // namespace

TEST_F(StudySettingsFixture, AnOpenedStudyComputesWithTheLaboratorysSettings) {
    ASSERT_NO_FATAL_FAILURE(start(true));

    TLomira& study = openedCurve();
    EXPECT_EQ(study.nn, kPoints * kReadings); // every reading is a point
    // Twelve points less the two parameters of a straight line leave 10 degrees of freedom.
    EXPECT_NEAR(coverage(study), TKryt99(kPoints * kReadings - 2), 1e-12);
    EXPECT_EQ(study.Ustawienia().probabilities.f, Tprawd_testu::p99);
    EXPECT_EQ(study.Ustawienia().probabilities.grubbs, Tprawd_testu::p99);
    // The replicates of the sample add nothing to the uncertainty.
    EXPECT_DOUBLE_EQ(study.Delta(0.25, 3).ustd, study.Delta(0.25, 0).ustd);
    EXPECT_TRUE(study.zapis_wzoru().contains(QLatin1Char('.')));
    EXPECT_FALSE(study.zapis_wzoru().contains(QLatin1Char(',')));
    study.Wstaw_napisy();
    EXPECT_EQ(study.TytulWykrP.value(0), QStringLiteral("Krzywa laboratorium"));
    // A study's own mean-chart options start from the laboratory's.
    EXPECT_TRUE(study.Wewn_Opcje_wykr_shewh.daty_na_osi_x);
    EXPECT_EQ(study.Wewn_Opcje_wykr_shewh.opis_gorny[1], QStringLiteral("UWL"));
    EXPECT_EQ(study.Wewn_Opcje_wykr_shewh.opis_dolny[1],
              QStringLiteral("dolna granica ostrzegawcza"));
}

TEST_F(StudySettingsFixture, AChangedSettingReachesTheStudyAlreadyOpen) {
    ASSERT_NO_FATAL_FAILURE(start(true));
    openedCurve();

    // Only the t probability is lowered; the F and Grubbs ones are left alone. The study is not
    // read from the database again, so the new values have to reach it through the context.
    context.changeSettings([](StartupSettings& s) {
        s.curveDeviationSource = 0;
        s.precisionOfCalibrationOnly = false;
        s.probabilities.t = Tprawd_testu::p95;
    });
    TLomira& study = *context.study();
    // The fit is repeated because nn and the uncertainties are its results. With the means as
    // points, 4 - 2 leaves 2 degrees of freedom.
    ASSERT_TRUE(study.Obliczenie_krzywej(kLiniowa));
    EXPECT_EQ(study.nn, kPoints); // the means of the readings
    EXPECT_NEAR(coverage(study), TKryt95(kPoints - 2), 1e-12);
    // The sample's own readings now count towards the uncertainty, so three of them give more than
    // none.
    EXPECT_GT(study.Delta(0.25, 3).ustd, study.Delta(0.25, 0).ustd);
}

TEST_F(StudySettingsFixture, WithoutASettingsFileTheDefaultsHold) {
    ASSERT_NO_FATAL_FAILURE(start(false));

    TLomira& study = openedCurve();
    EXPECT_EQ(study.nn, kPoints);
    EXPECT_NEAR(coverage(study), TKryt95(kPoints - 2), 1e-12);
    EXPECT_TRUE(study.zapis_wzoru().contains(QLatin1Char(',')));
    study.Wstaw_napisy();
    EXPECT_EQ(study.TytulWykrP.value(0), QStringLiteral("Lomira kalibracji"));
    EXPECT_EQ(study.Wewn_Opcje_wykr_shewh, DomyslneOpcjeWykrShew());
}

TEST_F(StudySettingsFixture, TheDeviationOptionsAreStoredAndTheOpenStudyFollowsThem) {
    ASSERT_NO_FATAL_FAILURE(start(false));
    openedCurve();

    EXPECT_TRUE(StoreCurveDeviationOptions(context, {1, true}));
    const IniFile stored(context.userSettingsFile());
    // The file is read back with fallbacks opposite to the chosen values, so a key that was never
    // written fails the check.
    EXPECT_EQ(stored.readInteger(QStringLiteral("OBLICZENIA"), QStringLiteral("RSD KRZYWEJ"), 0),
              1);
    EXPECT_TRUE(stored.readBool(QStringLiteral("OBLICZENIA"),
                                QStringLiteral("PRECYZJA TYLKO KALIBRACJI"), false));
    EXPECT_EQ(CurrentCurveDeviationOptions(context).source, 1);
    EXPECT_TRUE(CurrentCurveDeviationOptions(context).calibrationOnly);
    TLomira& study = *context.study();
    ASSERT_TRUE(study.Obliczenie_krzywej(kLiniowa));
    EXPECT_EQ(study.nn, kPoints * kReadings);
    // Only the calibration's own precision: the result's readings add nothing.
    EXPECT_DOUBLE_EQ(study.Delta(0.25, 3).ustd, study.Delta(0.25, 0).ustd);
}

TEST_F(StudySettingsFixture, DeviationOptionsThatCannotBeWrittenAreNotTakenIntoUse) {
    ASSERT_NO_FATAL_FAILURE(start(false));
    openedCurve();
    // A folder where the settings file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(context.userSettingsFile()));

    EXPECT_FALSE(StoreCurveDeviationOptions(context, {1, true}));
    // Stops the test when no message was shown, since back() needs a list that is not empty.
    ASSERT_FALSE(app.prompt().shown().empty());
    EXPECT_EQ(app.prompt().shown().back().caption, QStringLiteral("Błąd zapisu ustawień"));
    // The options in memory stay at the defaults as well; otherwise the program would compute with
    // a choice that the next start could not find.
    EXPECT_EQ(CurrentCurveDeviationOptions(context).source, 0);
    EXPECT_FALSE(CurrentCurveDeviationOptions(context).calibrationOnly);
    TLomira& study = *context.study();
    ASSERT_TRUE(study.Obliczenie_krzywej(kLiniowa));
    EXPECT_EQ(study.nn, kPoints);
}
