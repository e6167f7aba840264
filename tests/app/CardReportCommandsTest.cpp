#include "../reports/ScriptLines.h"
#include "DriveWindow.h"
#include "MainWindowFixture.h"
#include "app/core/AppContext.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmLomira.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmPodglad.h"

#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::actionNamed;
using lomira::test::Lines;
using lomira::test::whenModal;

namespace {

struct CardReportCommandsFixture : lomira::test::MainWindowFixture {
    // The open study: a card of the type with the values.
    void open(Ttyp_danych typ, const std::vector<double>& values) {
        TLomira& s = *context.study();
        s.Clear();
        s.typ_danych = typ;
        s.nazwy_zakr = {QStringLiteral("15"), QStringLiteral("85")};
        s.Setile(static_cast<int>(values.size()));
        for (int i = 1; i <= s.ile(); ++i)
            s.Punkt(i).wart_x = s.Punkt(i).wart_y = values.at(static_cast<std::size_t>(i - 1));
        context.setOpenStudyId(7);
        window->updateCommands();
    }
};

} // namespace

TEST_F(CardReportCommandsFixture, EachDocumentOfTheOpenCardIsShownInThePreview) {
    struct Case {
        Ttyp_danych typ;
        const char* command;
        const char* firstLine;
    };
    const Case cases[] = {
        {cShewhart, "Karta &Shewharta", "Karta Shewharta dla "},
        {cShewhart, "Sygnały ostrzegawcze kartach kontrolnych",
         "Testy konfiguracji świadczących o przyczynach wyznaczalnych zmienności wg. PN-ISO "
         "8258+AC1"},
        {cCusum, "Karta &CuSum", "Karta CUSUM dla "},
        {cKartaProbSlepych, "Karta &Kontrolna Próby Ślepej", "KARTA KONTROLNA PRÓBY ŚLEPEJ"},
        {cKartaZakresu, "Karta Kontrolna 85 % Zakresu Analitycznego", "85 % ZAKRESU ANALITYCZNEGO"},
        {cKartaProbPowtorz, "Karta Kontrolna &Próbek Powtórzonych",
         "KARTA KONTROLNA PRÓBEK POWTÓRZONYCH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        open(c.typ, {100, 101, 99, 102});
        QAction* command = actionNamed(*window, QString::fromUtf8(c.command));
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->isEnabled());
        bool shown = false;
        whenModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
            shown = true;
            preview.reject();
        });
        command->trigger();
        EXPECT_TRUE(shown);
        const QStringList lines = Lines(window->reports().script());
        EXPECT_FALSE(lines.filter(QString::fromUtf8(c.firstLine).trimmed()).isEmpty())
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(CardReportCommandsFixture, CommandsFollowTheTypeOfTheOpenStudy) {
    open(cLomira, {1, 2, 3});
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &Shewharta"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &CuSum"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Sygnały ostrzegawcze kartach kontrolnych"))
                     ->isEnabled());
    open(cCusum, {1, 2, 3});
    EXPECT_TRUE(actionNamed(*window, QStringLiteral("Karta &CuSum"))->isEnabled());
    EXPECT_FALSE(actionNamed(*window, QStringLiteral("Karta &Shewharta"))->isEnabled());
}

namespace {

TEST_F(CardReportCommandsFixture, RCardCommandShowsTheTemplateOfARepeatedSamplesCard) {
    open(cKartaProbPowtorz, {10, 10.2, 10.1, 10.4});
    context.study()->Setile_powt(2);
    context.changeSettings([](StartupSettings& s) { s.repeatedCardRangeLimits = 1; });
    QAction* command = actionNamed(*window, QStringLiteral("Karta \"r\" (wzór użytkown.)"));
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    bool shown = false;
    whenModal<TfrmPodglad>([&shown](TfrmPodglad& preview) {
        shown = true;
        preview.reject();
    });
    command->trigger();
    EXPECT_TRUE(shown);
    open(cShewhart, {1, 2, 3});
    EXPECT_FALSE(command->isEnabled());
}

} // namespace
