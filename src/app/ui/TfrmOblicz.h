#pragma once

#include <QDialog>

class QTabWidget;

namespace lomira {

class ObliczXPage;
class ObliczYPage;
class Prompt;
class ReportScript;
class ReportViewer;
class TDataM;
class TListaOsob;
class TLomiraV;

// "Obliczenia": Y of typed X values and the calculation sets of the open curve.
class TfrmOblicz : public QDialog {
    Q_OBJECT
public:
    // Printouts are written into `script` and shown in `viewer`.
    TfrmOblicz(TLomiraV& krzywa, TDataM& dataModule, const TListaOsob& osoby,
               bool tylkoPrzegladanie, Prompt& prompt, ReportScript& script, ReportViewer& viewer,
               QWidget* parent = nullptr);

    // Reads the curve's calculation sets; false after telling the user, and the window is
    // then not shown.
    bool przygotuj();

    QTabWidget* strony() const { return m_strony; }
    ObliczYPage* stronaY() const { return m_y; }
    ObliczXPage* stronaX() const { return m_x; }

private:
    QTabWidget* m_strony = nullptr;
    ObliczYPage* m_y = nullptr;
    ObliczXPage* m_x = nullptr;
};

} // namespace lomira
