/*
 * Runs one study chart in a window it is lent, from showing to collecting what the user left. A
 * local WykresBadania owns the content and serves the window's repaints and corridor callback
 * while the modal loop runs. Once the loop ends, Zakoncz settles scale and settings, and the
 * result is put together from the component.
 */
#include "charts/study/ui/StudyChartWindow.h"

#include "charts/study/CorridorSettings.h"
#include "charts/study/StudyChart.h"
#include "charts/study/ui/TfrmOpcjeKorytarza.h"
#include "charts/ui/TfrmWykresEd.h"

namespace lomira {

namespace {

TKontrWykr kontrolki(const TrescWykresu& t) {
    TKontrWykr k{kZoom, kKratka, kRamka, kEdWykrRegr, kWMF, kFit};
    if (t.polaSkali) {
        k.insert(kSkalaX);
        k.insert(kSkalaY);
    }
    if (t.korytarzMozliwy)
        k.insert(kPrzedzUfn);
    return k;
}

int czesciEdytora(const TrescWykresu& t) {
    return (t.edytorDaty ? epDaty : 0) | (t.edytorGranice ? epGranice : 0) |
           (t.edytorKorytarz ? epPrzedzialy : 0);
}

} // namespace

TytulyPoWykresie PokazWykresBadania(TfrmWykresEd& okno, TrescWykresu tresc,
                                    const QString& folderUstawien, IniFile& ustawienia,
                                    const TopcjeWykrShew& opcjeKarty) {
    // Kind, controls and editor parts are taken before tresc is moved into wykres below;
    // afterwards it must not be read.
    const bool karta = tresc.rodzaj == RodzajWykresu::Karta;
    const TKontrWykr kontr = kontrolki(tresc);
    const int czesci = czesciEdytora(tresc);
    WykresBadania wykres(okno.RD(), std::move(tresc), folderUstawien);
    // Captures locals by reference, so it must be cleared once ShowModal returns: the window
    // outlives this call, wykres does not.
    okno.OnCorridorOptions = [&](QWidget* parent) {
        if (!EdytujParyKorytarza(ustawienia, okno.prompt(), parent))
            return false;
        wykres.UstawParyKorytarza(CzytajParyKorytarza(ustawienia));
        return true;
    };
    okno.ShowModal([&] { return wykres.Rysuj(okno.switches().przedzialUfn); }, kontr, czesci);
    okno.OnCorridorOptions = nullptr;
    const WykresBadania::Zakonczenie koniec = wykres.Zakoncz(okno.edytowano());
    TRGraph& rd = okno.RD();
    TytulyPoWykresie wynik;
    wynik.zmienione = okno.titlesChanged();
    wynik.tytul = rd.Title.Text;
    wynik.osX = rd.Axis[axBottom].Title.Text;
    wynik.osY = rd.Axis[axLeft].Title.Text;
    if (karta)
        wynik.opcjeKarty = wykres.OpcjeZWykresu(opcjeKarty);
    wynik.skalaOddana = koniec.skalaOddana;
    // A file name in the result means a failed write.
    if (!koniec.ustawieniaZapisane)
        wynik.niezapisaneUstawienia = wykres.plikUstawien();
    return wynik;
}

} // namespace lomira
