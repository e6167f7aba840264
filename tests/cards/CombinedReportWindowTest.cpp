/*
 * Checks the choice of sections for the combined card report, from the settings file to the
 * window. The choice travels as one SekcjeRaportuLaczonego value: it is read from and written to
 * an ini file, handed to the window to set its boxes, and read back through sekcje(). Whether the
 * card has a previous card to compare with is settled separately and passed to the window as a
 * flag, which governs the T and F boxes.
 */
#include "base/IniFile.h"
#include "cards/CombinedReportSections.h"
#include "cards/ui/TfrmRapZb.h"
#include "model/TLomiraVD.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

TEST(CombinedReportSections, StoredChoiceComesBackAndAFreshFileTicksEverything) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("lomira_cs_user.ini")));
    EXPECT_EQ(ReadSekcjeRaportuLaczonego(ini), SekcjeRaportuLaczonego{});
    const SekcjeRaportuLaczonego wybrane{false, true, false, false, true, false};
    ASSERT_TRUE(WriteSekcjeRaportuLaczonego(ini, wybrane));
    // A second IniFile on the same path shows that the choice reached the file and not just the
    // first object.
    const IniFile again(ini.path());
    EXPECT_EQ(ReadSekcjeRaportuLaczonego(again), wybrane);
    // Each default is the opposite of the expected value, so a missing or misspelt key would fail
    // here.
    EXPECT_FALSE(again.readBool(QStringLiteral("ZBIORCZY RAPORT DLA KARTY"),
                                QStringLiteral("Sygnały ostrzegawcze"), true));
    EXPECT_TRUE(again.readBool(QStringLiteral("ZBIORCZY RAPORT DLA KARTY"),
                               QStringLiteral("Test F"), false));
}

TEST(CombinedReportSections, APreviousCardIsAStoredFirstComparedCard) {
    StudyEnvironment env;
    TLomiraVD karta(env);
    EXPECT_FALSE(MaPoprzedniaKarte(karta));
    // A count of 1 is not enough: the first compared card must also carry a stored id.
    karta.ile_porown_kart = 1;
    EXPECT_FALSE(MaPoprzedniaKarte(karta));
    karta.Dodatkowe(1).id = 12;
    EXPECT_TRUE(MaPoprzedniaKarte(karta));
}

TEST(CombinedReportWindow, BoxesStartFromTheChoiceAndTestsNeedAPreviousCard) {
    const SekcjeRaportuLaczonego poprzednie{true, false, true, true, true, false};
    TfrmRapZb zPoprzednia(poprzednie, true);
    EXPECT_EQ(zPoprzednia.windowTitle(), QStringLiteral("Zbiorczy raport dla karty kontrolnej"));
    EXPECT_TRUE(zPoprzednia.KartaCb().isChecked());
    EXPECT_FALSE(zPoprzednia.DixonCb().isChecked());
    EXPECT_TRUE(zPoprzednia.TCb().isEnabled());
    EXPECT_EQ(zPoprzednia.sekcje(), poprzednie);
    zPoprzednia.DixonCb().setChecked(true);
    zPoprzednia.FCb().setChecked(false);
    // Only the second flag (Dixon) and the fifth (F) differ from the initial choice.
    EXPECT_EQ(zPoprzednia.sekcje(), (SekcjeRaportuLaczonego{true, true, true, true, false, false}));

    TfrmRapZb bezPoprzedniej(SekcjeRaportuLaczonego{}, false);
    EXPECT_FALSE(bezPoprzedniej.TCb().isEnabled());
    EXPECT_FALSE(bezPoprzedniej.FCb().isEnabled());
    // Without a previous card the T and F boxes keep their ticks but are disabled, and sekcje()
    // reports both as false. A caller must therefore use sekcje() and not the tick itself.
    EXPECT_TRUE(bezPoprzedniej.TCb().isChecked());
    EXPECT_EQ(bezPoprzedniej.sekcje(),
              (SekcjeRaportuLaczonego{true, true, true, false, false, true}));
}

} // namespace
