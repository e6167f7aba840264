#pragma once

class QWidget;

namespace lomira {

class AppContext;

// "&Obliczenia  X,Y": the calculation window for the open calibration curve.
void openCalculations(AppContext& context, QWidget* parent);

} // namespace lomira
