#include "charts/study/StudyChart.h"

#include "charts/ChartScaleRecord.h"
#include "charts/TRGraph.h"
#include "charts/study/StudyChartDrawing.h"

#include <QDir>

namespace lomira {

namespace {

// Each chart starts from fully automatic axes: the component is shared by every chart of
// the window, and a scale left by the previous chart would not fit this one.
void automatyczneOsie(TRGraph& rd) {
    for (const int nr : {axLeft, axBottom}) {
        TRAxis& os = rd.Axis[nr];
        os.AutMin = os.AutMax = os.AutIncr = true;
        os.Start = os.Stop = os.Increment = 0;
        os.AutoMin = os.AutoMax = os.AutoIncrement = 0;
        os.Labels.koma = -1;
    }
}

bool bezLiniiZPliku(RodzajWykresu r) {
    return r == RodzajWykresu::Rozstep || r == RodzajWykresu::KartaR;
}

} // namespace

WykresBadania::WykresBadania(TRGraph& rd, TrescWykresu tresc, QString folderUstawien)
    : m_rd(rd)
    , m_tresc(std::move(tresc))
    , m_folder(std::move(folderUstawien)) {
    automatyczneOsie(m_rd);
    WypelnijWykres(m_rd, m_tresc);
    if (!m_folder.isEmpty()) {
        m_rd.Inifname = plikUstawien();
        m_rd.LoadfromIni_uni(bezLiniiZPliku(m_tresc.rodzaj) ? kAllIniRanges & ~iExtraLines
                                                            : kAllIniRanges);
    }
    NalozWlasneUstawienia(m_rd, m_tresc);
    if (m_tresc.skalaBadania != nullptr)
        ApplyChartScale(*m_tresc.skalaBadania, m_rd);
}

QString WykresBadania::plikUstawien() const {
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(m_tresc.plikUstawien);
}

Status WykresBadania::Rysuj(bool korytarz) {
    return RysujWykres(m_rd, m_tresc, korytarz);
}

TopcjeWykrShew WykresBadania::OpcjeZWykresu(TopcjeWykrShew opcje) const {
    opcje.daty_na_osi_x = m_rd.Axis[axBottom].Daty;
    // The lines of a mean card: the centre, then the lower and the upper line of each level.
    if (m_rd.Extralines.Count() >= 7) {
        opcje.rysuj_srednia = m_rd.Extralines.ELine(0).visible;
        for (int l = 1; l <= 3; ++l)
            opcje.rysuj_odchyl[l - 1] =
                m_rd.Extralines.ELine(2 * l - 1).visible || m_rd.Extralines.ELine(2 * l).visible;
    }
    return opcje;
}

WykresBadania::Zakonczenie WykresBadania::Zakoncz(bool edytowano) {
    Zakonczenie z;
    z.skalaOddana = m_tresc.skalaBadania != nullptr && (m_tresc.skalaZawszeZapisywana || edytowano);
    if (z.skalaOddana)
        StoreChartScale(m_rd, *m_tresc.skalaBadania);
    if (edytowano && !m_folder.isEmpty())
        z.ustawieniaZapisane = m_rd.SavetoIni(plikUstawien());
    return z;
}

} // namespace lomira
