/*
 * Holds one study's points and turns them into the numbered X and Y values that the regression
 * base class fits, and into the values of cards and recovery studies. Regression point i is not
 * simply point i: on a curve it is mapped to a level or a single reading, in a recovery study to a
 * point that still has a valid reading. The point count nn depends on the type, the sizes, the
 * reject flags and the shared settings, and editing a point does not refresh it.
 * Obliczenie_krzywej therefore recounts nn before it fits.
 */
#include "model/TLomiraV.h"

#include "model/StudyNameLookup.h"

#include <algorithm>
#include <cmath>

namespace lomira {

// Points are numbered from 1, so the vector has one element more than kMaxPunktow and element 0
// stays unused. m_env must be set before the body runs, because Clear reads the program-wide chart
// options through it. The call made here is this class's own Clear, even while a derived study is
// being built.
TLomiraV::TLomiraV(StudyEnvironment& environment)
    : m_env(&environment)
    , Liczby(static_cast<std::size_t>(kMaxPunktow) + 1) {
    Clear();
}

// Leaves id and dodatkowa alone: TLomiraVD marks its comparison studies before it clears them and
// zeroes their id itself.
void TLomiraV::Clear() {
    TRegresja::Clear();
    // The type comes before the sizes because the setters count the regression points by type.
    typ_danych = cLomira;
    Setile(0);
    Setile_powt(1);
    WartNorm = {};
    czyE = 0;
    ile_porown_kart = 0;
    Ftytul_osi_x.clear();
    Ftytul_osi_Y.clear();
    Ftytul_osi_x2.clear();
    Ftytul_osi_Y2.clear();
    tytul_osi_x_autom = tytul_osi_Y_autom = tytul_osi_x_autom2 = tytul_osi_Y_autom2 = true;
    uwagi.clear();
    domyslny_wzor = kLiniowa;
    param_pracy_przyrz.clear();
    nr_przyrz.clear();
    symbol.clear();
    // Overwrites the elements instead of emptying the vector, so Punkt(i) stays valid for the full
    // capacity after clearing.
    std::fill(Liczby.begin(), Liczby.end(), T1Pomiar{});
    clearResults();
    jak_KPS = jWpisBezposrednio;
    jak_Odzysk = zeStezPW;
    a_do_KPS = 0;
    b_do_KPS = 1;
    odrzucac = false;
    JedenPoziomRozstepu = false;
    TytulWykrP.clear();
    TytulWykr2.clear();
    nazwy_zakr = {QStringLiteral("10"), QStringLiteral("90")};
    RozstepProcnaWykr = true;
    Skala = {};
    Skala_Cusum_kart = {};
    data_pocz = QDateTime(QDate::currentDate(), QTime(0, 0));
    data_kon = data_pocz;
    WpisAnalitykow = false;
    nietypowe_opcje_shewh = false;
    // The study gets a copy, so later changes to the program-wide options do not reach it.
    Wewn_Opcje_wykr_shewh = m_env->opcjeWykrShew;
    Wstaw_napisy();
}

void TLomiraV::clearResults() {
    sumakw = 0;
    suma = 0;
    suma_odchyl = 0;
    odchyl_sredn_odzysku = 0;
    byla_poprz_karta = false;
    biez_wariant = kLiniowa;
    srednia = 0;
    srednia_absorb = 0;
    SD_absorb = 0;
    srednie_stez = 0;
    odchyl_stez = 0;
    Rproc = 0;
    Rbezwzgl = 0;
    sumaR = 0;
    odchyl_powtarz = 0;
    granice = {};
    // GetX gives plain X values until TestujZaleznLogarytm looks up the method again.
    ZaleznoscLog = false;
    GraniceRozstepu.clear();
}

void TLomiraV::Assign(const TLomiraV& other) {
    if (&other == this) {
        return;
    }
    // The order matters: Setile counts regression points from the type and the readings per point,
    // so both must be in place before it.
    typ_danych = other.typ_danych;
    Setile_powt(other.F_ilepowt);
    Setile(other.F_ile);
    static_cast<TRegresjaPola&>(*this) = other;
    WartNorm = other.WartNorm;
    czyE = other.czyE;
    jak_KPS = other.jak_KPS;
    jak_Odzysk = other.jak_Odzysk;
    a_do_KPS = other.a_do_KPS;
    b_do_KPS = other.b_do_KPS;
    stara_data = other.stara_data;
    TytulWykrP = other.TytulWykrP;
    TytulWykr2 = other.TytulWykr2;
    uwagi = other.uwagi;
    domyslny_wzor = other.domyslny_wzor;
    param_pracy_przyrz = other.param_pracy_przyrz;
    nr_przyrz = other.nr_przyrz;
    Liczby = other.Liczby;
    Skala = other.Skala;
    Skala_Cusum_kart = other.Skala_Cusum_kart;
    byla_poprz_karta = other.byla_poprz_karta;
    biez_wariant = other.biez_wariant;
    odrzucac = other.odrzucac;
    nazwy_zakr = other.nazwy_zakr;
    srednia = other.srednia;
    Rproc = other.Rproc;
    Rbezwzgl = other.Rbezwzgl;
    odchyl_powtarz = other.odchyl_powtarz;
    granice = other.granice;
    id_substan = other.id_substan;
    id_metody = other.id_metody;
    data_pocz = other.data_pocz;
    data_kon = other.data_kon;
    id_osoby = other.id_osoby;
    symbol = other.symbol;
    ZaleznoscLog = other.ZaleznoscLog;
    Ftytul_osi_x = other.Ftytul_osi_x;
    Ftytul_osi_Y = other.Ftytul_osi_Y;
    Ftytul_osi_x2 = other.Ftytul_osi_x2;
    Ftytul_osi_Y2 = other.Ftytul_osi_Y2;
    tytul_osi_x_autom = other.tytul_osi_x_autom;
    tytul_osi_Y_autom = other.tytul_osi_Y_autom;
    tytul_osi_x_autom2 = other.tytul_osi_x_autom2;
    tytul_osi_Y_autom2 = other.tytul_osi_Y_autom2;
    RozstepProcnaWykr = other.RozstepProcnaWykr;
    JedenPoziomRozstepu = other.JedenPoziomRozstepu;
    // Keeps the count within the comparison studies that TLomiraVD has room for.
    ile_porown_kart = std::clamp(other.ile_porown_kart, 0, kMaxPorownan);
    WpisAnalitykow = other.WpisAnalitykow;
    nietypowe_opcje_shewh = other.nietypowe_opcje_shewh;
    Wewn_Opcje_wykr_shewh = other.Wewn_Opcje_wykr_shewh;
}

// The setting is read from the shared environment on each call, so changing it changes how many
// points a curve has without updating a stored nn.
bool TLomiraV::krzywaZOdczytow() const {
    return typ_danych == cLomira && m_env->rsdKrzywej == 1;
}

void TLomiraV::Setile(int n) {
    F_ile = std::clamp(n, 0, kMaxPunktow);
    nn = IlePunktowRegresji();
}

// With 5 levels of 3 readings and one reading rejected, a curve from single readings has 3+3+3+3+2
// = 14 points, while a curve from means still has 5.
int TLomiraV::IlePunktowRegresji() const {
    if (typ_danych == cLomira) {
        int n = 0;
        for (int i = 1; i <= F_ile; ++i)
            n += punktyKrzywejPoziomu(i);
        return n;
    }
    if (typ_danych != cKartaOdzysku)
        return F_ile;
    int n = 0;
    for (int i = 1; i <= F_ile; ++i)
        n += IleWaznychOdczytow(i) > 0 ? 1 : 0;
    return n;
}

int TLomiraV::IlePoziomowKrzywej() const {
    int n = 0;
    for (int i = 1; i <= F_ile; ++i)
        n += punktyKrzywejPoziomu(i) > 0 ? 1 : 0;
    return n;
}

// With four points and every reading of point 2 rejected, regression point 2 is study point 3. The
// counter advances just for points with a valid reading, since the left side of the condition is
// tested first.
int TLomiraV::punktOdzysku(int i) const {
    int znalezione = 0;
    for (int punkt = 1; punkt <= F_ile; ++punkt)
        if (IleWaznychOdczytow(punkt) > 0 && ++znalezione == i)
            return punkt;
    // Only a count of points older than the last change of the reject flags gets here.
    return i;
}

bool TLomiraV::PustePunktyNaKoncu() const {
    return typ_danych != cKartaOdzysku;
}

void TLomiraV::Setile_powt(int n) {
    // A count outside the study's capacity is read as one reading a point.
    F_ilepowt = (n < 1 || n > kMaxOdczytow) ? 1 : n;
    // The count of a recovery study also depends on the readings per point but is not refreshed
    // here, so Setile has to follow this call.
    if (typ_danych == cLomira) {
        nn = IlePunktowRegresji();
    }
}

double TLomiraV::wartX(int i) const {
    return Punkt(i).wart_x;
}

double TLomiraV::wartY(int i) const {
    switch (typ_danych) {
    case cShewhart:
    case cKartaProbSlepych:
        return Punkt(i).wart_y;
    // The range comes from the environment shared by the studies, so whoever reads these values
    // must set it first.
    case cKartaZakresu:
        return WartZ(m_env->biezacyZakres, i);
    case cKartaProbPowtorz:
        return (Punkt(i).wart_x + Punkt(i).wart_y) / 2;
    case cKartaOdzysku:
        return SredniOdzysk(i);
    default:
        return 0;
    }
}

double TLomiraV::WartZ(TZakresy zakres, int i) const {
    switch (zakres) {
    case zDolny:
        return Punkt(i).wart_x;
    case zGorny:
        return Punkt(i).wart_y;
    }
    return 0;
}

// A study with single readings keeps its value in wart_y and does not use the readings array.
double TLomiraV::SredniY(int i) const {
    if (F_ilepowt <= 1) {
        return Punkt(i).wart_y;
    }
    return Punkt(i).SredniaOdczytow(F_ilepowt);
}

int TLomiraV::punktyKrzywejPoziomu(int i) const {
    // A reading the analyst rejected is no point of the curve, and a level left without
    // any reading has no signal at all: its mean of 0 would pull the curve down.
    if (F_ilepowt <= 1)
        return 1;
    const int wazne = IleWaznychOdczytow(i);
    if (krzywaZOdczytow())
        return wazne;
    return wazne > 0 ? 1 : 0;
}

// Walks the levels, taking each level's points off i until the rest falls inside one. With 3
// readings a level, a curve from readings and reading 2 of level 1 rejected, level 1 gives 2
// points: i = 2 is level 1 reading 3, and i = 3 leaves 1, which is level 2 reading 1. A level
// without points is passed over, as the rest is then at least 1.
TLomiraV::PunktKrzywej TLomiraV::punktKrzywej(int i) const {
    const bool zOdczytow = krzywaZOdczytow() && F_ilepowt > 1;
    int pozostalo = i;
    for (int poziom = 1; poziom <= F_ile; ++poziom) {
        const int tutaj = punktyKrzywejPoziomu(poziom);
        if (pozostalo > tutaj) {
            pozostalo -= tutaj;
            continue;
        }
        if (!zOdczytow)
            return {poziom, 0};
        for (int k = 1; k <= F_ilepowt; ++k) {
            if (!Punkt(poziom).odrzuc_odczyt.at(static_cast<std::size_t>(k)) && --pozostalo == 0)
                return {poziom, k};
        }
    }
    // Only a count of points older than the last change of the reject flags gets here.
    return zOdczytow ? PunktKrzywej{(i - 1) / F_ilepowt + 1, (i - 1) % F_ilepowt + 1}
                     : PunktKrzywej{i, 0};
}

double TLomiraV::GetX(int i) const {
    if (typ_danych == cKartaOdzysku) {
        // X is the amount added and Y the amount found, so full recovery lies on a line of slope
        // 1.
        return dodatekOdzysku(punktOdzysku(i));
    }
    if (typ_danych != cLomira) {
        return Punkt(i).wart_x;
    }
    const double x = Punkt(punktKrzywej(i).poziom).wart_x;
    return ZaleznoscLog ? std::log10(x) : x;
}

double TLomiraV::GetY(int i) const {
    if (typ_danych == cKartaOdzysku) {
        return Stez_odzyskane(punktOdzysku(i));
    }
    if (typ_danych != cLomira) {
        return Punkt(i).wart_y;
    }
    const PunktKrzywej punkt = punktKrzywej(i);
    const T1Pomiar& p = Punkt(punkt.poziom);
    // For a curve from means, wart_y must already hold the level's mean; it is not worked out from
    // the readings here.
    return punkt.odczyt == 0 ? p.wart_y : p.odczyty.at(static_cast<std::size_t>(punkt.odczyt));
}

// On these cards the reject flags belong to ranges, not readings: flag 1 covers the lower range
// and flag 2 the upper one.
int TLomiraV::IleNieOdrzuc(int zakres) const {
    int count = 0;
    for (int i = 1; i <= F_ile; ++i) {
        if (!Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(zakres + 1))) {
            ++count;
        }
    }
    return count;
}

// If point 2 of four is rejected, k = 2 gives point 3. When fewer than k points remain, k itself
// is returned.
int TLomiraV::NastepnyNieOdrzuc(int k, int zakres) const {
    int found = 0;
    for (int i = 1; i <= F_ile; ++i) {
        if (!Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(zakres + 1)) && ++found == k) {
            return i;
        }
    }
    return k;
}

bool TLomiraV::Wprowadzone_nry_prob() const {
    for (int i = 1; i <= F_ile; ++i) {
        if (!Punkt(i).nr_proby.trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

bool TLomiraV::Sa_rozne_dodatki_wzorca() const {
    // A point whose readings are all rejected found nothing and takes no part in the fit.
    std::vector<double> rozne;
    for (int i = 1; i <= F_ile; ++i) {
        if (IleWaznychOdczytow(i) == 0) {
            continue;
        }
        const double d = dodatekOdzysku(i);
        // Amounts within 0.1 % count as the same: 10 and 10.005 match, 10 and 10.02 do not. The
        // comparison must include equality, or two amounts of 0, whose tolerance is 0, would count
        // as different.
        const auto taSama = [d](double v) { return std::fabs(d - v) <= std::fabs(d) / 1000; };
        if (std::none_of(rozne.begin(), rozne.end(), taSama)) {
            rozne.push_back(d);
        }
    }
    return rozne.size() > 1;
}

namespace {

// The concentration that `amount` (a volume times its concentration) gives in the
// mixture of the sample (v1) and the standard solution added (v3); 0 without a volume.
double inMixture(const T1Pomiar& p, double amount) {
    const double volume = p.wart_v1 + p.wart_v3;
    return volume <= 0 ? 0 : amount / volume;
}

} // namespace

// By volumes, 9 of sample and 1 of a standard of concentration 50 add 1 * 50 / 10 = 5 to the
// mixture.
double TLomiraV::dodatekOdzysku(int i) const {
    const T1Pomiar& p = Punkt(i);
    return jak_Odzysk != zObjetosciRrow ? p.wart_y : inMixture(p, p.wart_v3 * p.wart_v2);
}

// The added volume dilutes the sample too: a concentration of 2 in that same 9 to 1 mixture counts
// as 9 * 2 / 10 = 1.8.
double TLomiraV::stezeniePrzedDodatkiem(int i) const {
    const T1Pomiar& p = Punkt(i);
    return jak_Odzysk != zObjetosciRrow ? p.wart_x : inMixture(p, p.wart_v1 * p.wart_x);
}

double TLomiraV::Srednia_otrzymana(int i) const {
    return Punkt(i).SredniaOdczytow(F_ilepowt);
}

double TLomiraV::Stez_odzyskane(int i) const {
    return Srednia_otrzymana(i) - stezeniePrzedDodatkiem(i);
}

// A mean of 6.3 found, 1.8 before and 5 added give 4.5 / 5 = 90 %. Without the test for valid
// readings, the mean of 0 would come out as a negative recovery.
double TLomiraV::SredniOdzysk(int i) const {
    const double added = dodatekOdzysku(i);
    if (added <= 0 || IleWaznychOdczytow(i) == 0) {
        return 0;
    }
    return Stez_odzyskane(i) / added * 100;
}

// Does not look at the reject flag of reading k; the caller has to skip rejected readings, as
// OdchylOdzysku does.
double TLomiraV::Odzysk(int i, int k) const {
    const double added = dodatekOdzysku(i);
    if (added <= 0) {
        return 0;
    }
    const double reading = Punkt(i).odczyty.at(static_cast<std::size_t>(k));
    return (reading - stezeniePrzedDodatkiem(i)) / added * 100;
}

int TLomiraV::IleWaznychOdczytow(int i) const {
    int count = 0;
    for (int k = 1; k <= F_ilepowt; ++k) {
        if (!Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(k))) {
            ++count;
        }
    }
    return count;
}

// The recovery is linear in the reading, so SredniOdzysk is also the mean of the single recoveries
// and can serve as the centre here. Recoveries of 88, 90 and 92 give squares of 8, divided by 2,
// and an SD of 2. One reading has no spread, and the early return also avoids dividing by zero.
double TLomiraV::OdchylOdzysku(int i) const {
    const int m = IleWaznychOdczytow(i);
    if (m < 2) {
        return 0;
    }
    const double mean = SredniOdzysk(i);
    long double squares = 0;
    for (int k = 1; k <= F_ilepowt; ++k) {
        if (!Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(k))) {
            const long double d = Odzysk(i, k) - mean;
            squares += d * d;
        }
    }
    return static_cast<double>(std::sqrt(squares / (m - 1)));
}

// The logarithm flag must be settled before Oblicz, because GetX applies it to the points being
// fitted. The recount picks up reject flags and settings changed since the sizes were set.
bool TLomiraV::Obliczenie_krzywej(TWariantWzoru Awariant) {
    TestujZaleznLogarytm();
    nn = IlePunktowRegresji();
    wariant = Awariant;
    biez_wariant = Awariant;
    return Oblicz();
}

// The fit of a logarithmic method works in log10 X, so its result is raised back: 2 becomes 100. A
// power too large for a double is reported through errorstr and returned as 0.
double TLomiraV::oblicz_X(double Y) {
    const double x = TRegresja::oblicz_X(Y);
    if (!ZaleznoscLog || !errorstr.isEmpty()) {
        return x;
    }
    const double power = std::pow(10.0, x);
    if (!std::isfinite(power)) {
        errorstr = BladObliczenRegresji();
        return 0;
    }
    return power;
}

TNiepewnosc TLomiraV::Delta(double yodcz, int m) const {
    return TRegresja::Delta(yodcz, m, ZaleznoscLog);
}

// A curve fitted to means of 4 readings gets 1 / sqrt(4) = 0.5. The number of readings set for the
// study counts here, not how many are left after rejection.
double TLomiraV::MnoznikCI() const {
    if (m_env->rsdKrzywej == 1 || F_ilepowt < 2) {
        return 1;
    }
    return 1 / std::sqrt(static_cast<double>(F_ilepowt));
}

// Without a lookup or a matching method the dependence is taken as linear.
void TLomiraV::TestujZaleznLogarytm() {
    const std::optional<MethodNames> method = metoda();
    ZaleznoscLog = method.has_value() && method->log;
}

// Inverts the line absorbance = a + b * concentration: with a = 0.02 and b = 0.5, an absorbance of
// 0.27 gives 0.5. A slope of 0 has no inverse and yields 0.
double TLomiraV::Oblicz_Stez_KPS(double absorbancja) const {
    return b_do_KPS == 0 ? 0 : (absorbancja - a_do_KPS) / b_do_KPS;
}

std::optional<SubstanceNames> TLomiraV::substancja() const {
    return m_env->nazwy == nullptr ? std::nullopt : m_env->nazwy->Substancja(id_substan);
}

std::optional<MethodNames> TLomiraV::metoda() const {
    return m_env->nazwy == nullptr ? std::nullopt : m_env->nazwy->Metodyka(id_metody);
}

} // namespace lomira
