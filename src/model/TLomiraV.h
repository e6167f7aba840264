#pragma once

#include "calc/TRegresja.h"
#include "model/StudyEnums.h"
#include "model/StudyEnvironment.h"
#include "model/StudyNameLookup.h"
#include "model/StudyRecords.h"
#include "model/T1Pomiar.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace lomira {

// One study in memory: a calibration curve, a control card or a recovery study, with its
// points and readings, options, chart titles and the results the computations write into it.
// It is also the fitted curve itself: its points are what the regression reads.
class TLomiraV : public TRegresja {
public:
    // The environment holds the program-wide settings and lists; it must outlive the study.
    explicit TLomiraV(StudyEnvironment& environment);

    virtual void Clear();
    // Copies the content of another study; the id, the comparison studies, the range-chart
    // limit lines and the card sums stay this study's own.
    void Assign(const TLomiraV& other);

    int ile() const { return F_ile; }
    int ilepowt() const { return F_ilepowt; }
    void Setile(int n);
    void Setile_powt(int n);

    // Points and their values (i from 1).
    T1Pomiar& Punkt(int i) { return Liczby.at(static_cast<std::size_t>(i)); }
    const T1Pomiar& Punkt(int i) const { return Liczby.at(static_cast<std::size_t>(i)); }
    double wartX(int i) const;
    double wartY(int i) const;
    double WartZ(TZakresy zakres, int i) const;
    double SredniY(int i) const;
    double GetX(int i) const override;
    double GetY(int i) const override;
    bool PustePunktyNaKoncu() const override;
    int IleNieOdrzuc(int zakres) const;
    int NastepnyNieOdrzuc(int k, int zakres) const;
    bool Wprowadzone_nry_prob() const;
    bool Sa_rozne_dodatki_wzorca() const;

    // Recovery points: mean concentration found, the part of it the standard accounts for,
    // and the recovery in per cent (0 for a point without an added amount or without a valid
    // reading).
    double Srednia_otrzymana(int i) const;
    double Stez_odzyskane(int i) const;
    double SredniOdzysk(int i) const;
    // The recovery of reading k of point i, and the SD of the point's valid recoveries.
    double Odzysk(int i, int k) const;
    double OdchylOdzysku(int i) const;
    // The added amount of a recovery point (a point without one, 0 or less, has no recovery)
    // and the sample concentration it corrects.
    double dodatekOdzysku(int i) const;
    double stezeniePrzedDodatkiem(int i) const;
    // Readings of point i that are not rejected.
    int IleWaznychOdczytow(int i) const;
    // The number of regression points: every reading not rejected of a curve of single
    // readings, the levels of a curve with a reading not rejected, the points of a recovery
    // study that have a valid reading, else every point.
    int IlePunktowRegresji() const;
    // The calibration levels that give the curve a point: those with a reading not rejected.
    int IlePoziomowKrzywej() const;

    // Descriptors.
    QString Substancja() const;
    QString SubstancjaD() const;
    QString metodyka() const;
    QString nazwisko() const;
    QString NazwaX() const;
    QString Jedn_X() const;
    QString NazwaY() const;
    QString Jedn_Y() const;
    QString JM_rozstepu() const;
    QString Okres_badan() const;
    QString DataStr() const;
    QString LiniaInf(bool zLiczba) const;
    QString Tytul_osi_X() const;
    QString Tytul_osi_Y() const;
    QString Tytul_osi_X2() const;
    QString Tytul_osi_Y2() const;
    QString ParseToken(const QString& text) const;
    void Wstaw_napisy();

    // Decimals for tables and charts.
    int KomaOstCyfX() const;
    int KomaOstCyfY() const;
    int MaxPCyfX() const;
    int MaxPCyfY() const;
    int Koma3cyfX() const;
    int Koma3cyfYN() const;
    int Koma3cyfY() const;
    QString Usg_z(int koma, int dodatkoweKoma, double wartosc) const;

    // Computations.
    bool Obliczenie_krzywej(TWariantWzoru Awariant);
    double oblicz_X(double Y) override;
    TNiepewnosc Delta(double yodcz, int m) const;
    double MnoznikCI() const;
    void TestujZaleznLogarytm();
    double SD() const { return odchyl; }
    double SumaWart() const { return suma; }
    double SumaOdchylKKZ() const { return suma_odchyl; }
    double Oblicz_Stez_KPS(double absorbancja) const;
    // The lines of the information report on this study, computed first: a curve with its
    // default formula, a card with `obliczenieKarty` (the current range of an
    // analytical-range card is left at the upper range).
    QStringList ShowInfo(int idBadania, const std::function<bool(TLomiraV&)>& obliczenieKarty);

    RegressionSettings Ustawienia() const override { return m_env->regresja; }
    StudyEnvironment& Srodowisko() const { return *m_env; }

    double sumakw = 0;
    double suma = 0;
    double suma_odchyl = 0;
    int id = 0;
    TWartNormat WartNorm;
    Ttyp_danych typ_danych = cLomira;
    int czyE = 0;
    TJak_Kps jak_KPS = jWpisBezposrednio;
    TJak_Odzysk jak_Odzysk = zeStezPW;
    double a_do_KPS = 0;
    double b_do_KPS = 1;
    double odchyl_sredn_odzysku = 0;
    QString stara_data;
    QStringList TytulWykrP;
    QStringList TytulWykr2;
    QStringList uwagi;
    TWariantWzoru domyslny_wzor = kLiniowa;
    QString param_pracy_przyrz;
    QString nr_przyrz;
    std::array<TSkalaWykresu, 2> Skala{};
    std::array<TSkalaWykresu, 2> Skala_Cusum_kart{};
    bool byla_poprz_karta = false;
    TWariantWzoru biez_wariant = kLiniowa;
    bool odrzucac = false;
    std::array<QString, 2> nazwy_zakr;
    double srednia = 0;
    double srednia_absorb = 0;
    double SD_absorb = 0;
    double srednie_stez = 0;
    double odchyl_stez = 0;
    double Rproc = 0;
    double Rbezwzgl = 0;
    double sumaR = 0;
    double odchyl_powtarz = 0;
    // Lower limits at 1, 2, 3 standard deviations, then the upper ones.
    std::array<double, 6> granice{};
    int id_substan = 0;
    int id_metody = 0;
    QDateTime data_pocz;
    QDateTime data_kon;
    int id_osoby = 0;
    QString symbol;
    bool ZaleznoscLog = false;
    QString Ftytul_osi_x;
    QString Ftytul_osi_Y;
    bool tytul_osi_x_autom = true;
    bool tytul_osi_Y_autom = true;
    QString Ftytul_osi_x2;
    QString Ftytul_osi_Y2;
    bool tytul_osi_x_autom2 = true;
    bool tytul_osi_Y_autom2 = true;
    bool RozstepProcnaWykr = true;
    bool JedenPoziomRozstepu = false;
    bool WpisAnalitykow = false;
    std::vector<TGraniceRozstepu> GraniceRozstepu;
    bool dodatkowa = false;
    bool nietypowe_opcje_shewh = false;
    TopcjeWykrShew Wewn_Opcje_wykr_shewh;
    int ile_porown_kart = 0;

private:
    // What the curve and card computations left in the record.
    void clearResults();
    bool krzywaZOdczytow() const;
    // Curve point i: its level and its reading, or reading 0 for the level's mean.
    struct PunktKrzywej {
        int poziom;
        int odczyt;
    };
    PunktKrzywej punktKrzywej(int i) const;
    // How many curve points level i gives.
    int punktyKrzywejPoziomu(int i) const;
    // The point of recovery regression point i: the i-th point with a valid reading.
    int punktOdzysku(int i) const;
    std::optional<SubstanceNames> substancja() const;
    std::optional<MethodNames> metoda() const;
    const TNapisyWykresu& napisyTypu() const;
    const TNapisyWykresu& napisyDrugiegoWykresu() const;
    QString format4(double v) const;
    std::vector<double> wartosciX() const;
    // The Y values, or every reading when the points carry several.
    std::vector<double> wartosciY(bool odczytyTakze) const;

    StudyEnvironment* m_env;
    int F_ile = 0;
    int F_ilepowt = 1;
    std::vector<T1Pomiar> Liczby;
};

} // namespace lomira
