#pragma once

namespace lomira {

// Whether a command can be chosen and whether it is shown at all.
struct CommandState {
    bool enabled = false;
    bool visible = true;
    bool operator==(const CommandState&) const = default;
};

// What the enabling of the main window's commands depends on.
struct EnablingInput {
    bool open = false;        // a study is open
    int points = 0;           // its number of points
    int typ = 0;              // its type (Ttyp_danych)
    int previousCardId = 0;   // the id of the card it continues, 0 when none
    int chosenType = 0;       // the type chosen in the selection panel
    bool viewingOnly = false; // the logged-in person may only view data
};

// The state of every command of the main window that depends on the open
// study; commands not named here are always available.
struct CommandEnabling {
    CommandState edytuj; // buttons, pop-up, tool bar and "&Wprowadzanie danych"
    CommandState wykres; // the tool-bar chart button
    CommandState zestawienie;
    CommandState daneIWyniki;
    CommandState krzywaOnly; // curve commands: "&Obliczenia  X,Y", "&Wybór wzoru", ...
    CommandState testLiniowosci;
    CommandState testF;
    CommandState testT;
    CommandState porownanieKart;
    CommandState dixonGrubbs;
    CommandState zapiszJakoShewhart;
    CommandState wykresShewhRozstepu;
    CommandState kartaShewharta;
    CommandState kartaCusum;
    CommandState kartaProbySlepej;
    CommandState kartyZakresu;
    CommandState kartaPowtorzonych;
    CommandState kartaR;
    CommandState klonuj;
    CommandState eksportXml;
    CommandState sygnaly;
    CommandState nowaKartaZGranicami;
    CommandState wyborPorownania;
    CommandState porownanieZPoprzednia;
    CommandState wykresCusum;
    CommandState wykresCusumGorny;
    CommandState wykresShewharta;
    CommandState wykresyZakresu;
    CommandState wykresRozstepu;
    bool wykresRozwijany = false; // the chart button becomes a drop-down
    CommandState wykresReszt;
    CommandState wykresOdzysku;
    CommandState raportLaczony;
    CommandState importXml;
    CommandState wyborGrupKart;
    CommandState nowa;
    CommandState usun;
    CommandState porzuc;
};

// The enabling table: one pure function, run after every change of the open
// study, of the list or of the logged-in person. Commands that write are
// disabled for a person who may only view.
CommandEnabling EnableCommands(const EnablingInput& input);

} // namespace lomira
