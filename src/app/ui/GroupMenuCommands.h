#pragma once

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace lomira {

class AppContext;
class ReportTools;
class TLomira;
struct CommandEnabling;

// "Nowa grupa kart do wart.norm." and "Wybor grup kart do wart.norm." of the "Pliki" menu:
// a new group of the chosen card type, substance and method, or a stored group of the type
// and substance chosen in the main window, opened in the group window; a new card started
// there opens in the data entry window.
class GroupMenuCommands {
public:
    // `newStudy` makes a new study of a type, filled by its second argument, and opens it
    // in the data entry window, as "Nowa" does; "Nowa karta" of the group window uses it.
    using NewStudy = std::function<void(int typ, const std::function<void(TLomira&)>& prepare)>;
    GroupMenuCommands(AppContext& context, std::function<ReportTools&()> reports, NewStudy newStudy,
                      QWidget* parent);

    // `chosenType` and `chosenSubstance` read the main window's selection panel (0 for
    // "Wszystkie").
    void addTo(QMenu* files, std::function<int()> chosenType, std::function<int()> chosenSubstance);
    void apply(const CommandEnabling& enabling) const;

    void newGroup();
    void chooseGroup();

private:
    void open(int idGrupy);

    AppContext& m_context;
    std::function<ReportTools&()> m_reports;
    NewStudy m_newStudy;
    QWidget* m_parent;
    std::function<int()> m_chosenType;
    std::function<int()> m_chosenSubstance;
    QAction* m_choose = nullptr;
};

} // namespace lomira
