/*
 * Opens the option and report windows of other subsystems, one modal window per call, and hands
 * each what it needs from the application context. Where a command needs the database or the right
 * to edit, it tests that first and returns without a window. Two of the windows give back choices
 * after OK, which go into the startup settings through changeSettings.
 */
#include "app/ui/OptionCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmOpcjeKPP.h"
#include "base/IniFile.h"
#include "db/ui/TfrmRaportOsob.h"
#include "db/ui/TfrmWskazn.h"
#include "reports/script/ProgramFonts.h"
#include "reports/ui/TfrmCzcionki.h"
#include "reports/ui/TfrmPodglad.h"
#include "stats/ui/TfrmTesty.h"

namespace lomira {

void editSubstances(AppContext& context, ReportTools& reports, QWidget* parent) {
    // The data module is tested first, so without one the command ends with no message about
    // rights. A true result of ViewingOnlyRefusal lets the command go on.
    if (!context.dataModule() || !ViewingOnlyRefusal(RightsOf(context.persons()), context.prompt()))
        return;
    TfrmWskazn editor(SubstancesEditorContext{*context.dataModule(), context.lista_wskaznikow(),
                                              context.prompt(), reports.script(), reports.preview(),
                                              ReadProgramFonts(IniFile(context.userSettingsFile())),
                                              context.databaseSettings().decimalSeparator},
                      parent);
    editor.exec();
}

void editTestOptions(AppContext& context, QWidget* parent) {
    TfrmTesty window(context.userSettingsFile(), context.databaseSettings().decimalSeparator,
                     context.prompt(), parent);
    // Anything but OK leaves the startup settings as they were. The lambda borrows the window,
    // which lives only until this function returns.
    if (window.exec() == QDialog::Accepted)
        context.changeSettings(
            [&window](StartupSettings& s) { s.probabilities = window.probabilities(); });
}

void editRepeatedCardOptions(AppContext& context, QWidget* parent) {
    if (!ViewingOnlyRefusal(RightsOf(context.persons()), context.prompt()))
        return;
    // The data folder is passed as a function, so it is looked up when the window asks for it and
    // not when the window is made.
    TfrmOpcjeKPP window(
        context.userSettingsFile(), context.prompt(),
        RepeatedCardOptionsOf(context.startupSettings()),
        [&context] { return context.writableDataFolder(); }, DesktopUrlOpener(), parent);
    if (window.exec() == QDialog::Accepted)
        context.changeSettings(
            [&window](StartupSettings& s) { SetRepeatedCardOptions(s, window.options()); });
}

void editFonts(AppContext& context, QWidget* parent) {
    IniFile userSettings(context.userSettingsFile());
    ProgramFonts fonts = ReadProgramFonts(userSettings);
    EditProgramFonts(parent, context.prompt(), userSettings, fonts);
}

void showPersonsStudyReport(AppContext& context, ReportTools& reports, QWidget* parent) {
    if (!context.dataModule())
        return;
    TfrmRaportOsob window(*context.dataModule(), context.persons(), reports.script(),
                          reports.preview(), ReadProgramFonts(IniFile(context.userSettingsFile())),
                          context.prompt(), parent);
    window.exec();
}

} // namespace lomira
