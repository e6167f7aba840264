/*
 * Fits the curve with its default formula and shows two pages, one for Y and one for X, with X in
 * front. Each page is given a callback that writes its results into the shared script and opens
 * the viewer. Those callbacks hold references, so the curve, script and viewer must outlive the
 * dialog.
 */
#include "app/ui/TfrmOblicz.h"

#include "app/ui/ObliczXPage.h"
#include "app/ui/ObliczYPage.h"
#include "app/ui/ObliczeniaXRaport.h"
#include "app/ui/ObliczeniaYRaport.h"
#include "base/Prompt.h"
#include "model/TLomiraV.h"
#include "reports/script/ShowReport.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace lomira {

TfrmOblicz::TfrmOblicz(TLomiraV& krzywa, TDataM& dataModule, const TListaOsob& osoby,
                       bool tylkoPrzegladanie, Prompt& prompt, ReportScript& script,
                       ReportViewer& viewer, QWidget* parent)
    : QDialog(parent) {
    // A curve the default formula cannot fit still opens: each page fits its own formula
    // again and says why it cannot.
    krzywa.Obliczenie_krzywej(krzywa.domyslny_wzor);
    setWindowTitle(QStringLiteral("Obliczenia:     ") + krzywa.Substancja() + QStringLiteral("  ") +
                   krzywa.DataStr());
    m_strony = new QTabWidget(this);
    m_y = new ObliczYPage(
        krzywa, prompt,
        [&krzywa, &script, &viewer](const QStringList& linie) {
            RaportObliczenY(script, krzywa, linie, QDate::currentDate());
            ShowReport(script, viewer);
        },
        m_strony);
    // The X report can fail, unlike the Y report above. The error is then shown and the viewer is
    // not opened on an incomplete script.
    const auto drukuj = [&krzywa, &prompt, &script, &viewer](const ObliczeniaXSesja& sesja) {
        if (const Status raport = RaportObliczenX(script, krzywa, sesja); !raport) {
            prompt.error(QStringLiteral("Błąd"), raport.error());
            return;
        }
        ShowReport(script, viewer);
    };
    m_x = new ObliczXPage(krzywa, dataModule, osoby, tylkoPrzegladanie, prompt, drukuj, m_strony);
    m_strony->addTab(m_y, QStringLiteral("Oblicz Y"));
    m_strony->addTab(m_x, QStringLiteral("Oblicz X"));
    m_strony->setCurrentWidget(m_x);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_strony);
    resize(900, 600);
}

// Has to be called before the dialog is shown, since the constructor does not load the calculation
// sets.
bool TfrmOblicz::przygotuj() {
    return m_x->wczytajListe();
}

} // namespace lomira
