/*
 * Declares a dialog that collects a person and a period and turns them into a report on the
 * viewer.
 */
#pragma once

#include "db/ui/PersonsStudyReport.h"
#include "reports/script/ProgramFonts.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace lomira {

class Prompt;
class ReportScript;
class ReportViewer;
class TDataM;
class TListaOsob;

// "Lista badań wykonanych przez wybraną osobę": a person, a period and the report.
class TfrmRaportOsob : public QDialog {
    Q_OBJECT

public:
    TfrmRaportOsob(TDataM& db, const TListaOsob& persons, ReportScript& script,
                   ReportViewer& viewer, ProgramFonts fonts, Prompt& prompt,
                   QWidget* parent = nullptr);

    QComboBox* personBox() const { return OsobaCb; }
    QCheckBox* allStudies() const { return m_all; }
    void showReport();

private:
    // The objects held by reference are not owned and must outlive the dialog; the fonts are held
    // by value.
    TDataM& m_db;
    const TListaOsob& m_persons;
    ReportScript& m_script;
    ReportViewer& m_viewer;
    ProgramFonts m_fonts;
    Prompt& m_prompt;
    QComboBox* OsobaCb;
    // Both dates are used only while m_all is unchecked.
    QDateEdit* m_from;
    QDateEdit* m_to;
    QCheckBox* m_all;
};

} // namespace lomira
