#pragma once

#include "calc/RegressionSettings.h"
#include "calc/TWariantWzoru.h"

#include <QString>

namespace lomira {

// The reason a fit or a read-back gives when the data led it into an infinity or NaN (a
// division by zero, the logarithm or root of a negative number).
QString BladObliczenRegresji();

// What the user is told of such a fault: the data are to be checked.
QString BladDanychRegresji();

// The coefficients and statistics of the last fit, kept apart from the behaviour so that a
// failed fit can put the previous values back and a study copy can take them over whole.
struct TRegresjaPola {
    double SXX = 0; // Σ(x - x̄)² of the (transformed) X values
    double SYY = 0;
    double SXY = 0;
    double RSD = 0; // residual standard deviation
    int nn = 0;     // points the fit uses
    TWariantWzoru wariant = kOdzera;
    double R = 0;
    double AX = 0;
    double BX = 0;
    double CX = 0;
    double DX = 0;
    double FX = 0;
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    double Xsr = 0;
    double Xsrlog = 0;
    double Ysr = 0;
    double Sb = 0;
    double Sa = 0;
    double RSS = 0;
    double wariancja = 0;
    double odchyl = 0; // the value the reports call RSD
    double CI_XSR = 0;
    double CI_alfa = 0;
    double CI_Beta = 0;
    double przedz_ufn = 0; // set by the card computations, not by the fit
};

// Standard and expanded uncertainty of an X read from the curve.
struct TNiepewnosc {
    double ustd = 0;
    double uext = 0;
};

// A calibration curve fitted by one of the seven formulas. It owns no points: it reads them
// through GetX/GetY, which the study record supplies.
class TRegresja : public TRegresjaPola {
public:
    TRegresja() = default;
    virtual ~TRegresja() = default;
    TRegresja(const TRegresja&) = default;
    TRegresja& operator=(const TRegresja&) = default;

    // X for a reading Y; 0 with errorstr set when there is none.
    virtual double oblicz_X(double Y);
    // Fits `wariant` to points 1..nn; false with errorstr set on failure, the previous
    // results then stay in place.
    virtual bool Oblicz();
    virtual double GetX(int i) const = 0;
    virtual double GetY(int i) const = 0;
    // Whether trailing points at X = Y = 0 are empty rows of the data entry grid that the
    // straight lines leave out; points that are all measured keep them.
    virtual bool PustePunktyNaKoncu() const { return true; }
    // The program-wide settings the fit reads.
    virtual RegressionSettings Ustawienia() const { return m_ustawienia; }
    void UstawUstawienia(const RegressionSettings& ustawienia) { m_ustawienia = ustawienia; }

    // Back to no fit at all: every coefficient and statistic 0.
    void Clear();
    double oblicz_Y(double X) const;
    double Oblicz_X_Newton(double Y);
    double OblSredniaX() const;
    int nF() const;
    bool ZeroX() const;
    bool ischangeability() const;
    // Uncertainty of the X read for the reading yodcz averaged over m replicates; with log the
    // curve's X is log10 of the concentration and the uncertainty is the concentration's.
    TNiepewnosc Delta(double yodcz, int m, bool log) const;
    int Koma3cyfX() const;
    int Koma3CyfY() const;

    QString zapis_wzoru() const;
    QString zapis_wzoru_ind() const;
    QString zapis_po_X() const;

    QString errorstr;

protected:
    // The two-sided Student quantile for nu degrees of freedom at the chosen probability.
    double StudentT(int nu) const;

private:
    QString fitStraightLine();
    QString fitLinearised();
    QString fitPolynomial();
    double quadraticRoot(double Y);
    double cubicRoot(double Y);

    RegressionSettings m_ustawienia;
};

} // namespace lomira
