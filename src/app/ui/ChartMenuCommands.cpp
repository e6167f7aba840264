/*
 * Offers the study's charts from a menu and a tool-bar button and shows them in one reused window.
 * Each command method supplies a builder, a minimum number of readings, an error caption and the
 * choice of title set, and show does the rest: it checks the study, builds the content, displays
 * it and hands what the window gave back to keepAfterChart. From there the options, scale and
 * titles go to the study, the settings file or the database. Both addTo and addButton must run
 * before apply is given an open study, since it sets captions on the actions of each.
 */
#include "app/ui/ChartMenuCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/core/RightsCheck.h"
#include "app/ui/CommandStateApply.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "cards/CardComputation.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/MeanChartOptions.h"
#include "charts/study/ui/StudyChartWindow.h"
#include "charts/study/ui/TfrmOpcjeWykrShew.h"
#include "charts/ui/TfrmEditGraph.h"
#include "charts/ui/TfrmWykresEd.h"
#include "db/DatabaseError.h"
#include "db/study/TLomira.h"
#include "model/ChartTitleLimits.h"
#include "reports/script/ProgramFonts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace lomira {

namespace {

QString rangeChartCaption(const QString& name) {
    return QStringLiteral("Wykres dla ") + name + QStringLiteral(" % zakresu");
}

// Regression charts need a point more than the formula's parameters: 3, the cubic 4.
int curveMinimum(TWariantWzoru wzor) {
    return wzor == kWielomian3st ? 4 : 3;
}

// The additional cards are numbered from 1, and the count is capped at kMaxPorownan so that a
// larger number in the study cannot ask for a card beyond it. A count of 0 gives an empty list.
// The list holds pointers, not copies, so it is meant for immediate use.
std::vector<const TLomiraV*> comparedCards(const TLomira& study) {
    std::vector<const TLomiraV*> cards;
    for (int k = 1; k <= std::min(study.ile_porown_kart, kMaxPorownan); ++k)
        cards.push_back(&study.Dodatkowe(k));
    return cards;
}

} // namespace

ChartMenuCommands::ChartMenuCommands(AppContext& context, std::function<IniFile&()> userSettings,
                                     QWidget* parent)
    : m_context(context)
    , m_userSettings(std::move(userSettings))
    , m_parent(parent) {}

// Defined here because the header only declares TfrmWykresEd, and unique_ptr needs the complete
// type to delete the window.
ChartMenuCommands::~ChartMenuCommands() = default;

// Makes the window on the first call and returns the same one afterwards. The fonts are read only
// then, so a later change of the program fonts does not reach a window that already exists.
TfrmWykresEd& ChartMenuCommands::window() {
    if (!m_window) {
        const ProgramFonts fonts = ReadProgramFonts(m_userSettings());
        m_window =
            std::make_unique<TfrmWykresEd>(m_context.prompt(), m_userSettings(),
                                           ChartFontNames{fonts.times, fonts.arial}, m_parent);
    }
    return *m_window;
}

void ChartMenuCommands::addTo(QMenu* charts) {
    const auto add = [&](const QString& text, auto command) {
        QAction* action = charts->addAction(text);
        QObject::connect(action, &QAction::triggered, charts, command);
        return action;
    };
    // The formula's enum value is also the index into m_curves and FormulaNames, so all three must
    // keep the same order. The array has seven places, and at() throws if the enum range outgrows
    // it.
    for (int w = kOdzera; w <= kWielomian3st; ++w) {
        const auto wzor = static_cast<TWariantWzoru>(w);
        m_curves.at(static_cast<std::size_t>(w)) =
            add(FormulaNames().at(w).trimmed(), [this, wzor] { showCurve(wzor); });
    }
    m_residuals = add(QStringLiteral("Wykres reszt"), [this] { showResiduals(); });
    charts->addSeparator();
    // This action and the first range action run the same command with zDolny; they differ only in
    // caption and in the enabling state apply gives them.
    m_shewhart = add(QStringLiteral("Wykres &Shewharta"), [this] { showCard(zDolny); });
    m_ranges[0] = add(rangeChartCaption(QStringLiteral("10")), [this] { showCard(zDolny); });
    m_ranges[1] = add(rangeChartCaption(QStringLiteral("90")), [this] { showCard(zGorny); });
    m_rangeChart = add(QStringLiteral("Wykres Shewharta dla rozstępu"), [this] { showRanges(); });
    m_cusum = add(QStringLiteral("Wykres &CuSum"), [this] { showCusum(zDolny); });
    m_cusumUpper = add(QStringLiteral("Wykres CuSum górny zakres"), [this] { showCusum(zGorny); });
    m_recovery = add(QStringLiteral("Wykres regresji odzysku"), [this] { showRecovery(); });
    charts->addSeparator();
    // No handler is connected: the chart commands read the check mark when they start, so ticking
    // it changes the next chart and not the one on screen. The residuals chart does not consult
    // it.
    m_withValues = charts->addAction(QStringLiteral("Wykresy z tabelą wartości"));
    m_withValues->setCheckable(true);
}

// The button has actions of its own beside those of the menu, so apply must update both sets. A
// click on the button itself runs showDefault, while the drop-down items ask for a particular
// chart.
void ChartMenuCommands::addButton(QToolBar* bar) {
    m_button = new QToolButton(bar);
    m_button->setText(QStringLiteral("Wykres"));
    m_button->setIcon(bar->style()->standardIcon(QStyle::SP_FileDialogInfoView));
    m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* menu = new QMenu(m_button);
    m_buttonRanges[0] = menu->addAction(rangeChartCaption(QStringLiteral("10")));
    m_buttonRanges[1] = menu->addAction(rangeChartCaption(QStringLiteral("90")));
    m_buttonRangeChart = menu->addAction(QStringLiteral("Wykres dla rozstępu"));
    QObject::connect(m_buttonRanges[0], &QAction::triggered, menu, [this] { showCard(zDolny); });
    QObject::connect(m_buttonRanges[1], &QAction::triggered, menu, [this] { showCard(zGorny); });
    QObject::connect(m_buttonRangeChart, &QAction::triggered, menu, [this] { showRanges(); });
    m_button->setMenu(menu);
    QObject::connect(m_button, &QToolButton::clicked, m_button, [this] { showDefault(); });
    bar->addWidget(m_button);
}

void ChartMenuCommands::apply(const CommandEnabling& e, const TLomiraV* open) {
    // All the curves share one state; entries are null until addTo has run, and ApplyCommandState
    // passes over them.
    for (QAction* curve : m_curves)
        ApplyCommandState(curve, e.krzywaOnly);
    ApplyCommandState(m_residuals, e.wykresReszt);
    ApplyCommandState(m_shewhart, e.wykresShewharta);
    for (std::size_t i = 0; i < 2; ++i) {
        ApplyCommandState(m_ranges[i], e.wykresyZakresu);
        ApplyCommandState(m_buttonRanges[i], e.wykresyZakresu);
        // With no study open the captions stay as they were, because there are no range names to
        // take.
        if (open) {
            m_ranges[i]->setText(rangeChartCaption(open->nazwy_zakr[i]));
            m_buttonRanges[i]->setText(rangeChartCaption(open->nazwy_zakr[i]));
        }
    }
    ApplyCommandState(m_rangeChart, e.wykresShewhRozstepu);
    ApplyCommandState(m_buttonRangeChart, e.wykresRozstepu);
    ApplyCommandState(m_cusum, e.wykresCusum);
    // The one CUSUM action serves both ordinary cards and the lower range of an analytical-range
    // card, so for the latter its caption must tell it apart from the upper-range action.
    if (m_cusum)
        m_cusum->setText(open && open->typ_danych == cKartaZakresu
                             ? QStringLiteral("Wykres &CuSum dolny zakres")
                             : QStringLiteral("Wykres &CuSum"));
    ApplyCommandState(m_cusumUpper, e.wykresCusumGorny);
    ApplyCommandState(m_recovery, e.wykresOdzysku);
    // The button is only enabled or disabled here, never hidden. MenuButtonPopup adds a separate
    // arrow for the menu and leaves the click to showDefault; with DelayedPopup the menu opens
    // only when the button is held down.
    if (m_button) {
        m_button->setEnabled(e.wykres.enabled);
        m_button->setPopupMode(e.wykresRozwijany ? QToolButton::MenuButtonPopup
                                                 : QToolButton::DelayedPopup);
    }
}

// Runs one chart from check to storage. Every early return comes before beforeChart, so a refused
// or failed chart leaves the main window's list alone and the two callbacks stay paired.
void ChartMenuCommands::show(const Builder& builder, int minimum, const QString& failureCaption,
                             bool secondTitles) {
    TLomira* study = m_context.study();
    if (!study || m_context.openStudyId() == 0)
        return;
    // For example, a CUSUM chart asks for 3 readings, so a study with 2 gets the message with
    // "(2)" and the builder is not called.
    if (study->ile() < minimum) {
        m_context.prompt().information(QStringLiteral("Wykres niedostępny\rZa mało odczytów (") +
                                       QString::number(study->ile()) + QStringLiteral(")   "));
        return;
    }
    // The program-wide options are read from the settings file again before each chart, ahead of
    // the builder, so that the content and the window work from the same values.
    m_context.studyEnvironment().opcjeWykrShew = CzytajOpcjeWykrShew(m_userSettings());
    const Result<TrescWykresu> content = builder(*study);
    if (!content) {
        m_context.prompt().error(TytulBleduWykresu(failureCaption, content.error()),
                                 content.error());
        return;
    }
    // A study flagged as having its own options is drawn with those; any other uses the
    // program-wide ones just read. keepMeanChartOptions makes the same choice when the options
    // come back.
    const TopcjeWykrShew& options = study->nietypowe_opcje_shewh
                                        ? study->Wewn_Opcje_wykr_shewh
                                        : m_context.studyEnvironment().opcjeWykrShew;
    // Calling an empty std::function throws, so a callback that was not set has to be skipped.
    if (beforeChart)
        beforeChart();
    // The limit is set for each chart because the window is reused, and the previous chart may
    // have belonged to the other title set.
    window().editor()->limitTitlesToStudy(secondTitles ? kSecondAxisTitleLength
                                                       : kMainAxisTitleLength);
    const TytulyPoWykresie after = PokazWykresBadania(
        window(), *content, m_context.folders().UserSettingsFolder(), m_userSettings(), options);
    // A path here names the file that could not be written. The user is told, but the scale,
    // options and titles are still kept below.
    if (!after.niezapisaneUstawienia.isEmpty())
        m_context.prompt().error(QStringLiteral("Błąd"),
                                 QStringLiteral("Nie można zapisać ustawień wykresu w pliku %1")
                                     .arg(QDir::toNativeSeparators(after.niezapisaneUstawienia)));
    keepAfterChart(*study, content->rodzaj == RodzajWykresu::Cusum ? sCusumKart : sPodstawowa,
                   secondTitles, after);
    if (afterChart)
        afterChart();
}

// What the chart left goes into the study and, where the person may change the study, into
// the database: the scale, the card's own options and, when the user agrees, the titles.
void ChartMenuCommands::keepAfterChart(TLomira& study, TJakaSkala scale, bool secondTitles,
                                       const TytulyPoWykresie& after) {
    // This comes before the rights check on purpose of order: the options in memory and in the
    // user's own settings file follow the window even for someone who may only view, and just the
    // database writes below need rights. When the window returned no card options, the call is
    // skipped.
    const bool ownOptionsChanged =
        after.opcjeKarty && keepMeanChartOptions(study, *after.opcjeKarty);
    const Rights rights = RightsOf(m_context.persons());
    if (IsViewingOnly(rights) || !MayEditStudyOf(rights, study.id_osoby))
        return;
    // The three writes share one handler, so the first failure ends the sequence: if the scale
    // cannot be stored, the options are not written and the question about titles is not asked.
    try {
        if (after.skalaOddana)
            study.Zapis_skali(scale);
        if (ownOptionsChanged)
            study.Zapis_opcji_wykresu(m_context.openStudyId());
        keepTitles(study, secondTitles, after);
    } catch (const DatabaseError& error) {
        m_context.prompt().error(QStringLiteral("Błąd podczas zapisu"), error.message());
    }
}

void ChartMenuCommands::addOptions(QMenu* options) {
    QObject::connect(options->addAction(QStringLiteral("Karta &Shewharta")), &QAction::triggered,
                     options, [this] { editMeanChartOptions(); });
}

void ChartMenuCommands::editMeanChartOptions() {
    // A true result lets the command go on; the helper receives the prompt so it can tell the user
    // about a refusal itself.
    if (!ViewingOnlyRefusal(RightsOf(m_context.persons()), m_context.prompt()))
        return;
    TfrmOpcjeWykrShew dialog(CzytajOpcjeWykrShew(m_userSettings()), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // show replaces the environment's copy with the file's before each chart, so it is the saved
    // file that carries the choice to the next one.
    m_context.studyEnvironment().opcjeWykrShew = dialog.opcje();
    saveMeanChartOptions(dialog.opcje());
}

void ChartMenuCommands::saveMeanChartOptions(const TopcjeWykrShew& options) {
    if (!ZapiszOpcjeWykrShew(m_userSettings(), options))
        m_context.prompt().settingsNotWritten(m_userSettings().path());
}

bool ChartMenuCommands::keepMeanChartOptions(TLomira& study, const TopcjeWykrShew& options) {
    if (study.nietypowe_opcje_shewh) {
        // The comparison has to come before the assignment, after which the two would always be
        // equal.
        const bool changed = study.Wewn_Opcje_wykr_shewh != options;
        study.Wewn_Opcje_wykr_shewh = options;
        return changed;
    }
    TopcjeWykrShew& current = m_context.studyEnvironment().opcjeWykrShew;
    const bool changed = current != options;
    current = options;
    if (changed)
        saveMeanChartOptions(options);
    // Program-wide options have already gone to the settings file, so there is nothing for the
    // caller to store with the study, even when they changed.
    return false;
}

void ChartMenuCommands::keepTitles(TLomira& study, bool secondTitles,
                                   const TytulyPoWykresie& titles) {
    // Unchanged titles end the method before the question is asked, so the user is bothered only
    // when there is something to save.
    if (!titles.zmienione ||
        !m_context.prompt().askYesNo(QStringLiteral("Potwierdzenie"),
                                     QStringLiteral("Zapisać zmienione tytuły wykresu/osi")))
        return;
    // A study holds two sets of titles, and the caller's flag tells which one the chart used. The
    // flags for automatic axis titles of that set are cleared along with the change, leaving the
    // other set untouched.
    if (secondTitles) {
        study.TytulWykr2 = titles.tytul;
        study.Ftytul_osi_x2 = titles.osX;
        study.Ftytul_osi_Y2 = titles.osY;
        study.tytul_osi_x_autom2 = study.tytul_osi_Y_autom2 = false;
    } else {
        study.TytulWykrP = titles.tytul;
        study.Ftytul_osi_x = titles.osX;
        study.Ftytul_osi_Y = titles.osY;
        study.tytul_osi_x_autom = study.tytul_osi_Y_autom = false;
    }
    // The call gets only the study's id, so the new titles must already be in the study's fields.
    study.Zapis_tytulow_wykresu(m_context.openStudyId());
}

void ChartMenuCommands::showCurve(TWariantWzoru wzor) {
    const bool values = m_withValues && m_withValues->isChecked();
    show(
        [this, wzor, values](TLomira& s) {
            return TrescKrzywej(s, wzor, CzytajParyKorytarza(m_userSettings()), values);
        },
        curveMinimum(wzor), TytulBleduKrzywej(RodzajWykresu::Krzywa), false);
}

void ChartMenuCommands::showResiduals() {
    show([](TLomira& s) { return TrescReszt(s); }, 3, TytulBleduKrzywej(RodzajWykresu::Reszty),
         true);
}

void ChartMenuCommands::showCard(TZakresy zakres) {
    const bool values = m_withValues && m_withValues->isChecked();
    TLomira* study = m_context.study();
    // The study is needed here only for the caption. If there is none, cShewhart stands in and
    // show then returns without using it.
    const QString caption = TytulBleduKarty(study ? study->typ_danych : cShewhart);
    show(
        [this, zakres, values](TLomira& s) {
            // TrescKarty is not given the range as an argument, so it must be set in the
            // environment first. Doing it inside the builder means that a request refused for too
            // few readings leaves the current range unchanged.
            m_context.studyEnvironment().biezacyZakres = zakres;
            return TrescKarty(s, OpcjeKartZUstawien(m_context.startupSettings()), comparedCards(s),
                              values);
        },
        2, caption, false);
}

// The range goes to the builder as an argument, unlike in showCard. On a card that is not itself a
// CUSUM card this is an additional chart, so it uses the second title set; on a CUSUM card it uses
// the main one.
void ChartMenuCommands::showCusum(TZakresy zakres) {
    const bool values = m_withValues && m_withValues->isChecked();
    TLomira* study = m_context.study();
    show(
        [this, zakres, values](TLomira& s) {
            return TrescCusum(s, OpcjeKartZUstawien(m_context.startupSettings()), zakres, values);
        },
        3, QStringLiteral("Nie można sporządzić wykresu CUSUM"),
        study && study->typ_danych != cCusum);
}

void ChartMenuCommands::showRanges() {
    const bool values = m_withValues && m_withValues->isChecked();
    show(
        [this, values](TLomira& s) {
            return TrescRozstepu(s, OpcjeKartZUstawien(m_context.startupSettings()), values);
        },
        3, TytulBleduKarty(cKartaProbPowtorz), true);
}

void ChartMenuCommands::showRecovery() {
    TLomira* study = m_context.study();
    // The number of readings says nothing about different additions: ten readings with the same
    // addition stop here. That is why the minimum passed to show below is just 1.
    if (study && !study->Sa_rozne_dodatki_wzorca()) {
        m_context.prompt().showMessage(
            MessageIcon::None, QStringLiteral("Brak danych do wykresu"),
            QStringLiteral("Do sporządzenia wykresu potrzebne są przynajmniej dwa różne "
                           "dodatki wzorca"));
        return;
    }
    const bool values = m_withValues && m_withValues->isChecked();
    show([values](TLomira& s) { return TrescOdzysku(s, values); }, 1,
         TytulBleduKrzywej(RodzajWykresu::Odzysk), true);
}

// The tool bar's button shows the study's own chart.
void ChartMenuCommands::showDefault() {
    TLomira* study = m_context.study();
    if (!study)
        return;
    switch (study->typ_danych) {
    case cLomira:
        // Only formulas up to kWielomian3st have a curve command, so a default formula beyond it
        // falls back to the linear one.
        showCurve(study->domyslny_wzor <= kWielomian3st ? study->domyslny_wzor : kLiniowa);
        break;
    case cCusum:
        showCusum(zDolny);
        break;
    case cKartaOdzysku:
        showRecovery();
        break;
    // Every remaining type takes the mean chart; for an analytical-range card that is the lower
    // range.
    default:
        showCard(zDolny);
    }
}

} // namespace lomira
