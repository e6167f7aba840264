#pragma once

class QWidget;

namespace lomira {

class AppContext;
class ReportTools;

// The main window's option commands that open a window of another subsystem.
void editSubstances(AppContext& context, ReportTools& reports, QWidget* parent);
void editTestOptions(AppContext& context, QWidget* parent);
void editFonts(AppContext& context, QWidget* parent);
// "Karta &prób powtórzonych": the options of repeated-samples cards, in use at once.
void editRepeatedCardOptions(AppContext& context, QWidget* parent);
void showPersonsStudyReport(AppContext& context, ReportTools& reports, QWidget* parent);

} // namespace lomira
