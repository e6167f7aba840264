/*
 * Works out from the open study, its type and number of points, and the person's rights which
 * commands are enabled and which are shown. A few shared conditions are computed first, and each
 * command then combines them. Nothing is stored between calls, so the same input gives the same
 * table.
 */
#include "app/core/CommandEnabling.h"

namespace lomira {

namespace {

// These numbers must match the values put in EnablingInput::typ. Their order counts too, since
// wykresCusum tests a range of them.
constexpr int kKrzywa = 0;
constexpr int kShewhart = 1;
constexpr int kCusum = 2;
constexpr int kProbySlepe = 3;
constexpr int kZakres = 4;
constexpr int kPowtorzone = 5;
constexpr int kOdzysk = 6;

// A CUSUM study (2) is not a card here, so commands that depend on isCard are disabled for it.
bool isCard(int typ) {
    return typ == kShewhart || typ == kProbySlepe || typ == kZakres || typ == kPowtorzone;
}

// The types with the tests of variances and outliers.
bool isTested(int typ) {
    return typ == kKrzywa || isCard(typ);
}

CommandState state(bool enabled, bool visible = true) {
    return CommandState{enabled, visible};
}

} // namespace

CommandEnabling EnableCommands(const EnablingInput& in) {
    const int t = in.typ;
    // With no open study the count is taken as 0, so "many" is true only for an open one.
    const int n = in.open ? in.points : 0;
    const bool open = in.open;
    const bool card = isCard(t);
    // A recovery study is full from 1 point, the other types from 3: a curve with 2 points can be
    // edited but not tested for linearity.
    const bool full = open && (t == kOdzysk ? n >= 1 : n > 2);
    const bool many = n > 2;
    const bool write = !in.viewingOnly;

    CommandEnabling c;
    c.edytuj = state(open);
    c.wykres = state(open);
    c.zestawienie = state(open || full);
    c.daneIWyniki = state(open && (t == kKrzywa || (full && t == kOdzysk)), t == kKrzywa);
    c.krzywaOnly = state(open && t == kKrzywa, t == kKrzywa);
    c.testLiniowosci = state(full && t == kKrzywa, t == kKrzywa);
    c.testF = state(many && isTested(t));
    c.testT = state(many && card);
    c.porownanieKart =
        state(many && (t == kShewhart || t == kProbySlepe || t == kPowtorzone), card);
    c.dixonGrubbs = state(full && isTested(t));
    c.zapiszJakoShewhart = state(write && full && t == kZakres);
    c.wykresShewhRozstepu = state(open && many, t == kPowtorzone);
    c.kartaShewharta = state(full && t == kShewhart, card);
    c.kartaCusum = state(full && t == kCusum, t == kCusum);
    c.kartaProbySlepej = state(full && t == kProbySlepe, t == kProbySlepe);
    c.kartyZakresu = state(full && t == kZakres, t == kZakres);
    c.kartaPowtorzonych = state(full && t == kPowtorzone, t == kPowtorzone);
    // Needs no minimum of points: with 2 points this command is enabled while kartaPowtorzonych is
    // shown disabled.
    c.kartaR = state(open && t == kPowtorzone);
    c.klonuj = state(write && full);
    c.eksportXml = state(full);
    c.sygnaly = state(full && card, card);
    c.nowaKartaZGranicami = state(write && full && card);
    c.wyborPorownania = state(full && isTested(t));
    c.porownanieZPoprzednia = state(full && card && in.previousCardId >= 1, card);
    // The range covers types 1 to 4, CUSUM included, and leaves out repeated samples (5).
    c.wykresCusum = state(full && t >= kShewhart && t <= kZakres);
    c.wykresCusumGorny = state(full && t == kZakres, full && t == kZakres);
    const bool shewhartChart = full && (t == kShewhart || t == kProbySlepe || t == kPowtorzone);
    // Visibility follows the same condition as enabling, so this entry disappears instead of being
    // greyed.
    c.wykresShewharta = state(shewhartChart, shewhartChart);
    c.wykresyZakresu = state(full && t == kZakres, full && t == kZakres);
    c.wykresRozstepu = state(full && t == kPowtorzone, full && t == kPowtorzone);
    c.wykresRozwijany = full && (t == kZakres || t == kPowtorzone);
    c.wykresReszt = state(open && n >= 3 && t == kKrzywa);
    c.wykresOdzysku = state(full && t == kOdzysk);
    c.raportLaczony = state(full && card, card);
    c.importXml = state(write && !open);
    // Depends on the type chosen in the selection panel, not on that of the open study.
    c.wyborGrupKart = state(in.chosenType != kKrzywa);
    c.nowa = state(write);
    c.usun = state(write && !open);
    c.porzuc = state(open);
    return c;
}

} // namespace lomira
