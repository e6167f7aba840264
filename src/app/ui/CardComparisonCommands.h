#pragma once

#include "reports/calibration/CurveFTest.h"

#include <functional>

class QAction;
class QMenu;
class QString;
class QWidget;

namespace lomira {

class AppContext;
class ReportTools;
struct CardReportSettings;
struct CommandEnabling;

// The comparison of a control card with earlier cards: "Test &T", "Porównanie kart
// kontrolnych" and "Porównanie z poprzednią kartą" in "Tabele", "Nowa karta kontrolna z
// zadanymi granicami" in "Pliki" and in the "Nowa" drop-down, and the F test of two cards
// that "Test &F" runs for a card.
class CardComparisonCommands {
public:
    // `editNewCard` opens the data entry window on the open study and tells whether it was
    // stored; `reopen` reads a study again as the open one.
    CardComparisonCommands(AppContext& context, std::function<ReportTools&()> reports,
                           std::function<bool()> editNewCard, std::function<void(int)> reopen,
                           QWidget* parent);

    void addTests(QMenu* tables);
    void addPreviousCard(QMenu* tables);
    // The same command in the menu and in the drop-down, each under its own caption.
    void addNewCard(QMenu* menu, const QString& caption);
    void apply(const CommandEnabling& enabling) const;
    CardFTest cardFTest();
    // The compared card a test of two cards runs against, readied as for "Test &T": chosen
    // when the card has none, picked when it has several; nullopt when there is none.
    std::optional<int> comparedCard() { return przygotuj(false); }

    void testT();
    void porownanieKart();
    void porownanieZPoprzednia();
    void nowaKartaZGranicami();

private:
    bool studyOpen() const;
    CardReportSettings reportSettings();
    // The compared card k after the user's choice, read whole; nullopt when cancelled.
    std::optional<int> przygotuj(bool large);

    AppContext& m_context;
    std::function<ReportTools&()> m_reports;
    std::function<bool()> m_editNewCard;
    std::function<void(int)> m_reopen;
    QWidget* m_parent;
    QAction* m_testT = nullptr;
    QAction* m_porownanieKart = nullptr;
    QAction* m_poprzednia = nullptr;
    std::vector<QAction*> m_nowaKarta;
};

} // namespace lomira
