#pragma once

class QWidget;

namespace lomira {

class AppContext;
class ReportTools;

// "&Obliczenia  X,Y": the calculation window for the open calibration curve.
void openCalculations(AppContext& context, ReportTools& reports, QWidget* parent);

} // namespace lomira
