#pragma once

#include <QChar>

namespace lomira {

class ReportScript;
class Toblicz_grupe;
struct CardReportSettings;

// "Wyniki obliczeń wartości normatywnych" of a computed group: the start values, a table of
// the member cards with their F and t against the critical values (a mean or SD that did
// not join is struck out), the normative values with the number of cards each comes from,
// or the call for corrective action, and the call for preventive action when a card was
// left out. A group of analytical-range cards computed for both ranges gives the block of
// each range, the lower first, when `gorny` is the upper range's pass. The script is cleared
// first. Numbers are written with `separator`, the settings' decimal separator.
void PrintGroupReport(ReportScript& script, const Toblicz_grupe& grupa,
                      const CardReportSettings& settings, QChar separator,
                      const Toblicz_grupe* gorny = nullptr);

} // namespace lomira
