/*
 * Computes the recovery card from single readings and fits a line to the study's regression
 * points. One visitor decides which readings count, so the count, the mean and the SD all rest on
 * the same selection. The card's results are written into the card itself, while the regression
 * works on a copy and leaves the card as it was.
 */
#include "cards/RecoveryCard.h"

#include "calc/TRegresja.h"

#include <cmath>
#include <vector>

namespace lomira {

namespace {

// Calls visit once per reading that is not rejected, at points with an added amount above 0. The
// repeat number k, from 1, indexes the rejection flags without a shift.
template <typename Visit> void kazdyOdzysk(const TLomiraV& karta, Visit visit) {
    for (int i = 1; i <= karta.ile(); ++i) {
        if (karta.dodatekOdzysku(i) <= 0)
            continue;
        for (int k = 1; k <= karta.ilepowt(); ++k)
            if (!karta.Punkt(i).odrzuc_odczyt.at(static_cast<std::size_t>(k)))
                visit(karta.Odzysk(i, k));
    }
}

// The study's regression points, copied so that the line is fitted without touching the
// study's own results.
class PunktyOdzysku : public TRegresja {
public:
    explicit PunktyOdzysku(const TLomiraV& karta) {
        UstawUstawienia(karta.Ustawienia());
        for (int j = 1; j <= karta.IlePunktowRegresji(); ++j) {
            m_x.push_back(karta.GetX(j));
            m_y.push_back(karta.GetY(j));
        }
        // nn has to match the copied points, as the getters check their index against the vectors.
        // The fit is set to a straight line here.
        nn = static_cast<int>(m_x.size());
        wariant = kLiniowa;
    }
    // Points are numbered from 1, the vectors from 0.
    double GetX(int i) const override { return m_x.at(static_cast<std::size_t>(i - 1)); }
    double GetY(int i) const override { return m_y.at(static_cast<std::size_t>(i - 1)); }
    bool PustePunktyNaKoncu() const override { return false; }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
};

} // namespace

int IleOdzyskow(const TLomiraV& karta) {
    int n = 0;
    kazdyOdzysk(karta, [&n](double) { ++n; });
    return n;
}

// Recoveries of 98, 100 and 102 give a mean of 100, an SD of 2 and an SD of the mean of 2 / sqrt
// 3, about 1.155.
Status Oblicz_odzysk(TLomiraV& karta) {
    karta.odchyl_sredn_odzysku = 0;
    karta.odchyl = 0;
    long double suma = 0;
    const int n = IleOdzyskow(karta);
    kazdyOdzysk(karta, [&suma](double odzysk) { suma += odzysk; });
    karta.srednia = n == 0 ? 0 : static_cast<double>(suma / n);
    // A single recovery would make the divisor n - 1 zero, so both SDs keep the 0 set above.
    if (n >= 2) {
        long double kwadraty = 0;
        const double srednia = karta.srednia;
        kazdyOdzysk(karta, [&kwadraty, srednia](double odzysk) {
            const long double d = odzysk - srednia;
            kwadraty += d * d;
        });
        karta.odchyl = static_cast<double>(std::sqrt(kwadraty / (n - 1)));
        karta.odchyl_sredn_odzysku = karta.odchyl / std::sqrt(static_cast<double>(n));
    }
    const bool normatywne = karta.WartNorm.przyjete;
    const double srodek = normatywne ? karta.WartNorm.srednia1 : karta.srednia;
    const double rozrzut = normatywne ? karta.WartNorm.odchyl1 : karta.odchyl;
    // Lower limits go to indexes 0 to 2 and upper ones to 3 to 5. A centre of 100 with a spread of
    // 2 gives 98, 96, 94, 102, 104, 106.
    for (int L = 1; L <= 3; ++L) {
        karta.granice.at(static_cast<std::size_t>(L - 1)) = srodek - L * rozrzut;
        karta.granice.at(static_cast<std::size_t>(L + 2)) = srodek + L * rozrzut;
    }
    // Tested last, so that the mean and limits are already in the card when the failure is
    // returned.
    if (n < 2)
        return Status::failure(
            QStringLiteral("Za mało odczytów z dodatkiem wzorca do obliczenia odzysku (%1)")
                .arg(n));
    return success();
}

QString BrakDanychRegresjiOdzysku() {
    return QStringLiteral("Brak danych do wykresu");
}

Result<RegresjaOdzysku> Oblicz_regresje_odzysku(const TLomiraV& karta) {
    if (!karta.Sa_rozne_dodatki_wzorca())
        return Result<RegresjaOdzysku>::failure(QStringLiteral(
            "Do sporządzenia wykresu potrzebne są przynajmniej dwa różne dodatki wzorca"));
    PunktyOdzysku punkty(karta);
    if (!punkty.Oblicz())
        return Result<RegresjaOdzysku>::failure(punkty.errorstr);
    // A fit can report success and still hold an infinite or NaN coefficient; that becomes a
    // failure here instead of reaching the caller.
    if (!std::isfinite(punkty.AX) || !std::isfinite(punkty.BX))
        return Result<RegresjaOdzysku>::failure(BladDanychRegresji());
    return RegresjaOdzysku{punkty.AX, punkty.BX, punkty.R, punkty.nn};
}

} // namespace lomira
