/*
 * Compares the open control card with cards stored earlier and starts a new card with limits taken
 * from the result. The report commands follow one path: check the study, get the compared cards
 * read, compute, print into the shared report script and show the preview. Database exceptions are
 * caught here and told through the prompt, while failed computations come back as results whose
 * error text is shown as a warning. The new card command replaces the open study, so it keeps the
 * old id to go back to when the new card is not stored.
 */
#include "app/ui/CardComparisonCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/CommandEnabling.h"
#include "app/core/RightsCheck.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/ReportTools.h"
#include "base/Prompt.h"
#include "cards/CardComparison.h"
#include "cards/CardComputation.h"
#include "cards/CardsStatistics.h"
#include "cards/NewCardFromCurrent.h"
#include "cards/NextCardDecision.h"
#include "cards/ProposedNorms.h"
#include "cards/ui/TfrmNowaKarta.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/study/ComparisonChoice.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"
#include "reports/cards/CardComparisonReports.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/CardsComparisonReport.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"
#include "reports/ui/TfrmPodglad.h"

#include <QAction>
#include <QMenu>

namespace lomira {

namespace {

const QString kBladOdczytu = QStringLiteral("Błąd odczytu danych do porównania");

} // namespace

// The report tools come through a function, so they are fetched when a command needs them and not
// when this object is made.
CardComparisonCommands::CardComparisonCommands(AppContext& context,
                                               std::function<ReportTools&()> reports,
                                               std::function<bool()> editNewCard,
                                               std::function<void(int)> reopen, QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_editNewCard(std::move(editNewCard))
    , m_reopen(std::move(reopen))
    , m_parent(parent) {}

void CardComparisonCommands::addTests(QMenu* tables) {
    m_testT = tables->addAction(QStringLiteral("Test &T"));
    QObject::connect(m_testT, &QAction::triggered, m_parent, [this] { testT(); });
    m_porownanieKart = tables->addAction(QStringLiteral("Porównanie kart kontrolnych"));
    QObject::connect(m_porownanieKart, &QAction::triggered, m_parent, [this] { porownanieKart(); });
}

void CardComparisonCommands::addPreviousCard(QMenu* tables) {
    m_poprzednia = tables->addAction(QStringLiteral("Porównanie z poprzednią kartą"));
    QObject::connect(m_poprzednia, &QAction::triggered, m_parent,
                     [this] { porownanieZPoprzednia(); });
}

// Can be called once for each menu. The actions are collected so that apply enables or disables
// them together.
void CardComparisonCommands::addNewCard(QMenu* menu, const QString& caption) {
    QAction* action = menu->addAction(caption);
    QObject::connect(action, &QAction::triggered, m_parent, [this] { nowaKartaZGranicami(); });
    m_nowaKarta.push_back(action);
}

// The three single actions are null until addTests and addPreviousCard have run; the list of new
// card actions may be empty.
void CardComparisonCommands::apply(const CommandEnabling& enabling) const {
    ApplyCommandState(m_testT, enabling.testT);
    ApplyCommandState(m_porownanieKart, enabling.porownanieKart);
    ApplyCommandState(m_poprzednia, enabling.porownanieZPoprzednia);
    for (QAction* action : m_nowaKarta)
        ApplyCommandState(action, enabling.nowaKartaZGranicami);
}

// The commands dereference the study and the data module without further checks, so they call this
// first. An open id of 0 counts as no study, even when the study object exists.
bool CardComparisonCommands::studyOpen() const {
    return m_context.study() && m_context.openStudyId() != 0 && m_context.dataModule();
}

// Put together at each call, so a report uses the startup settings and fonts as they are at that
// moment.
CardReportSettings CardComparisonCommands::reportSettings() {
    return CardReportSettingsZUstawien(m_context.startupSettings(),
                                       ReadProgramFonts(m_reports().userSettings()));
}

// The returned function captures this object and must not outlive it. The k it receives is the
// number of a compared card, and the settings are read when the test runs. It shows the warning
// itself, so a false return needs no second message.
CardFTest CardComparisonCommands::cardFTest() {
    return [this](ReportScript& script, TLomiraVD& open, int k) {
        const Status printed = PrintTestFKart(script, open, k, reportSettings(),
                                              m_context.startupSettings().probabilities);
        if (!printed)
            m_context.prompt().warning(TytulBleduPorownania(), printed.error());
        return printed.ok();
    };
}

// Dereferences the study and data module at once, so the caller must know that both are present;
// this also holds for comparedCard, which comes straight here. A database error is told to the
// user and then looks like a cancelled choice, so callers simply stop on nullopt.
std::optional<int> CardComparisonCommands::przygotuj(bool large) {
    TLomira& study = *m_context.study();
    try {
        return PrzygotujPorown(*m_context.dataModule(), study, m_context.openStudyId(), large,
                               m_context.prompt(), [this, &study](bool duzo) {
                                   return WybierzDanePorown(*m_context.dataModule(), study, duzo,
                                                            m_context.prompt(), m_parent);
                               });
    } catch (const DatabaseError& error) {
        m_context.prompt().error(kBladOdczytu, error.message());
        return std::nullopt;
    }
}

void CardComparisonCommands::testT() {
    if (!studyOpen())
        return;
    TLomira& study = *m_context.study();
    // Checked before the card is chosen, so the user is not asked to pick a card for a test that
    // cannot run.
    if (const QString refusal = ZaMaloOdczytowDoZestawienia(study); !refusal.isEmpty()) {
        m_context.prompt().information(refusal);
        return;
    }
    const std::optional<int> k = przygotuj(false);
    if (!k)
        return;
    ReportTools& tools = m_reports();
    ReportScript& script = tools.script();
    // The script is shared by the reports, so what an earlier one left is dropped before this test
    // is printed.
    script.Clear();
    const Status printed = PrintTestTKart(script, study, *k, reportSettings(),
                                          m_context.startupSettings().probabilities);
    if (!printed) {
        m_context.prompt().warning(TytulBleduPorownania(), printed.error());
        return;
    }
    ShowReport(script, tools.preview());
}

void CardComparisonCommands::porownanieKart() {
    if (!studyOpen())
        return;
    TLomira& study = *m_context.study();
    Prompt& prompt = m_context.prompt();
    try {
        // The user is asked only when the card has no compared cards yet, and the new choice is
        // stored under the open study's id. Cards chosen earlier are used without asking.
        if (study.ile_porown_kart == 0) {
            if (!WybierzDanePorown(*m_context.dataModule(), study, true, prompt, m_parent))
                return;
            study.Zapis_id_porown_kart(m_context.openStudyId());
        }
        // The count is tested again because the choice above may still leave it at 0. The compared
        // cards must be read before Dodatkowe(k) is used below.
        if (study.ile_porown_kart == 0 || !study.Odczyt_dodatk_kart())
            return;
    } catch (const DatabaseError& error) {
        prompt.error(kBladOdczytu, error.message());
        return;
    }
    // Both lists start with the open card and then follow the numbering of the compared cards,
    // which begins at 1. With two compared cards they hold three entries: the open card, card 1
    // and card 2. They must stay in step, as the descriptions are matched to the computed columns.
    std::vector<TLomiraV*> karty{&study};
    QStringList opisy{OpisPorown(study, 0, false)};
    QString zaMalo;
    if (study.ile() < kMinimumPomiarowPorownania)
        zaMalo = OpisPorown(study, 0, true);
    // A later short card replaces an earlier one in zaMalo. If the open card and card 2 both have
    // too few readings, the warning names card 2.
    for (int k = 1; k <= study.ile_porown_kart; ++k) {
        karty.push_back(&study.Dodatkowe(k));
        opisy << OpisPorown(study, k, false);
        if (study.Dodatkowe(k).ile() < kMinimumPomiarowPorownania)
            zaMalo = OpisPorown(study, k, true);
    }
    // One short card stops the whole comparison, before any statistics are computed.
    if (!zaMalo.isEmpty()) {
        prompt.warning(QStringLiteral("Obliczenia nie mogą być przeprowadzone"),
                       QStringLiteral("Za mała liczba prób (minumum 4)\r\rKarta: ") + zaMalo);
        return;
    }
    const CardReportSettings settings = reportSettings();
    const TestProbabilities& poziomy = m_context.startupSettings().probabilities;
    const Result<std::vector<StatystykaKarty>> kolumny =
        StatystykiKart(karty, settings.opcje, poziomy);
    if (!kolumny) {
        prompt.warning(TytulBleduPorownania(), kolumny.error());
        return;
    }
    ReportTools& tools = m_reports();
    PrintPorownanieKart(tools.script(), study.Substancja(), opisy, *kolumny, settings, poziomy,
                        study.Ustawienia().decimalSeparator);
    ShowReport(tools.script(), tools.preview());
}

void CardComparisonCommands::porownanieZPoprzednia() {
    if (!studyOpen())
        return;
    TLomira& study = *m_context.study();
    Prompt& prompt = m_context.prompt();
    if (const QString refusal = ZaMaloOdczytowDoZestawienia(study); !refusal.isEmpty()) {
        prompt.information(refusal);
        return;
    }
    try {
        // This command offers no choice of a card: without a compared card it ends silently. The
        // count is tested first, so nothing is read from the database in that case.
        if (study.ile_porown_kart < 1 || !study.Odczyt_dodatk_kart())
            return;
    } catch (const DatabaseError& error) {
        prompt.error(kBladOdczytu, error.message());
        return;
    }
    ReportTools& tools = m_reports();
    const CardReportSettings settings = reportSettings();
    // Relies on the read above having filled the previous card. The averaging option is read from
    // the user settings file, where nowaKartaZGranicami writes the user's last choice, and not
    // from the startup settings.
    const Result<PorownanieZPoprzednia> wynik = PorownajZPoprzednia(
        study, study.PoprzedniaKarta(), settings.opcje, m_context.startupSettings().probabilities,
        ReadOpcjaUsredniania(tools.userSettings()));
    if (!wynik) {
        prompt.warning(TytulBleduPorownania(), wynik.error());
        return;
    }
    PrintPorownanieZPoprzednia(tools.script(), study, study.PoprzedniaKarta(), *wynik, settings,
                               QDate::currentDate());
    ShowReport(tools.script(), tools.preview());
}

void CardComparisonCommands::nowaKartaZGranicami() {
    Prompt& prompt = m_context.prompt();
    // A false result from ViewingOnlyRefusal ends the command, so the rights are settled before
    // the study is looked at.
    if (!ViewingOnlyRefusal(RightsOf(m_context.persons()), prompt) || !studyOpen())
        return;
    TLomira& study = *m_context.study();
    // Kept now because setOpenStudyId below replaces it, and the way back needs the old id.
    const int stareId = m_context.openStudyId();
    // Both the count and the id must be at least 1. With one compared card whose id is 0, the
    // command takes the same path as with none and offers the current card's data. The count comes
    // first, so PoprzedniaKarta is not asked for when there are no cards.
    const bool zPoprzednia = study.ile_porown_kart >= 1 && study.PoprzedniaKarta().id >= 1;
    if (!zPoprzednia &&
        !prompt.askYesNo(QStringLiteral("Nie wybrano poprzedniej karty"),
                         QStringLiteral("Poprzednia karta jest wybierana w oknie edycji danych na "
                                        "stronie \"Dane liczbowe\"\rPrzyjąć dane z bieżącej "
                                        "karty?")))
        return;
    const CardReportSettings settings = reportSettings();
    TWartNormat normy;
    bool procentowe = false;
    if (!zPoprzednia) {
        // Without a previous card the limits come from the open card alone, and procentowe stays
        // false.
        const Result<TWartNormat> propozycja = Proponowane_wart_norm(study, settings.opcje);
        if (!propozycja) {
            prompt.warning(TytulBleduKarty(study.typ_danych), propozycja.error());
            return;
        }
        normy = *propozycja;
    } else {
        try {
            if (!study.Odczyt_dodatk_kart())
                return;
        } catch (const DatabaseError& error) {
            prompt.error(kBladOdczytu, error.message());
            return;
        }
        IniFile& ini = m_reports().userSettings();
        const Result<PorownanieZPoprzednia> wynik = PorownajZPoprzednia(
            study, study.PoprzedniaKarta(), settings.opcje,
            m_context.startupSettings().probabilities, ReadOpcjaUsredniania(ini));
        if (!wynik) {
            prompt.warning(TytulBleduPorownania(), wynik.error());
            return;
        }
        // Only information: the command goes on to the window after it.
        if (wynik->rozneJednostkiRozstepu)
            prompt.information(KomunikatRoznychJednostekRozstepu());
        TfrmNowaKarta okno(study, study.PoprzedniaKarta(), *wynik, ReadOpcjaUsredniania(ini),
                           m_parent);
        const bool dalej = okno.exec() == QDialog::Accepted;
        // Written before the answer is looked at, so the averaging option chosen in the window is
        // kept even when the user cancels.
        WriteOpcjaUsredniania(ini, okno.opcja());
        if (!dalej)
            return;
        // Limits are taken from the window as the user left it, while the kind of range, percent
        // or not, comes from the comparison.
        normy = okno.normy(study.JedenPoziomRozstepu);
        procentowe = wynik->rozstepProcentowy;
    }
    // Requested only once the limits are settled, so a refusal or a cancelled window above asks
    // for no id.
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia nowych danych"), id.error());
        return;
    }
    // The limits had to be worked out before this, because the study they come from is handed over
    // here to become the new card.
    NowaKartaZBiezacej(study, *id, normy, procentowe, QDate::currentDate());
    // Has to come before m_editNewCard, which opens the data entry window on the open study.
    m_context.setOpenStudyId(*id);
    // A new card that is never stored leaves the old card open as it was.
    if (!m_editNewCard())
        m_reopen(stareId);
}

} // namespace lomira
