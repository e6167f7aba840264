#pragma once

namespace lomira {

class AppContext;

// "Odchylenie stand. dla krzywej": whether the standard deviation of a curve with repeated
// readings comes from the means of the points or from every reading. The choice is written
// to the user settings file and every study computes with it at once. False when the user
// cancelled or the file could not be written (the user has been told).
bool ChooseCurveDeviationSource(AppContext& context);

} // namespace lomira
