#pragma once

namespace lomira {

class ReportScript;
class Toblicz_grupe;
struct CardReportSettings;

// "Wyniki obliczeń wartości normatywnych" of a computed group: the start values, a table of
// the member cards with their F and t against the critical values (a mean or SD that did
// not join is struck out), the normative values with the number of cards each comes from,
// or the call for corrective action, and the call for preventive action when a card was
// left out. The script is cleared first.
void PrintGroupReport(ReportScript& script, const Toblicz_grupe& grupa,
                      const CardReportSettings& settings);

} // namespace lomira
