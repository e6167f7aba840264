/*
 * Fills studies with small fixed data sets for the chart tests that draw. Each function sets the
 * study type and the number of points before writing the points, and the Shewhart, repeated-sample
 * and CUSUM samples all go through SampleCard, which decides what x means for the type. The stored
 * reference pictures depend on these numbers.
 */
#pragma once

#include "model/TLomiraV.h"

#include <QDateTime>
#include <vector>

namespace lomira::test {

// Small studies of each kind the chart tests draw.

inline void SampleCurve(TLomiraV& s) {
    // The points follow roughly y = 0.2x with a little scatter, which the residuals chart needs.
    s.typ_danych = cLomira;
    const double x[] = {0, 1, 2, 3, 4, 5};
    const double y[] = {0.012, 0.208, 0.395, 0.611, 0.798, 1.004};
    s.Setile(6);
    for (int i = 1; i <= 6; ++i) {
        s.Punkt(i).wart_x = x[i - 1];
        s.Punkt(i).wart_y = y[i - 1];
    }
    s.TytulWykrP = {QStringLiteral("Krzywa kalibracji"), QStringLiteral("<wzór>")};
    s.TytulWykr2 = {QStringLiteral("Wykres reszt")};
    s.data_pocz = QDateTime(QDate(2026, 3, 2), QTime(8, 0));
    s.data_kon = s.data_pocz;
}

inline void SampleCard(TLomiraV& s, Ttyp_danych typ, const std::vector<double>& y) {
    s.typ_danych = typ;
    s.Setile(static_cast<int>(y.size()));
    for (int i = 1; i <= s.ile(); ++i) {
        s.Punkt(i).wart_y = y[static_cast<std::size_t>(i - 1)];
        // A CUSUM card compares y with a reference in x, here always 10; other cards get the same
        // value in both.
        s.Punkt(i).wart_x = typ == cCusum ? 10.0 : y[static_cast<std::size_t>(i - 1)];
        s.Punkt(i).data = QDateTime(QDate(2026, 3, 1).addDays(i - 1), QTime(8, 0));
    }
    s.TytulWykrP = {QStringLiteral("Karta kontrolna")};
    s.TytulWykr2 = {QStringLiteral("Karta rozstępów")};
}

inline void SampleShewhart(TLomiraV& s) {
    SampleCard(s, cShewhart, {10.1, 9.8, 10.4, 10.0, 9.6, 10.3, 10.2, 9.9, 10.6, 9.7});
}

inline void SampleRepeated(TLomiraV& s) {
    SampleCard(s, cKartaProbPowtorz, {10.1, 9.8, 10.4, 10.0, 9.6, 10.3, 10.2, 9.9});
    // SampleCard has already put the first readings in wart_x. The second ones replace wart_y, so
    // point 1 becomes the pair 10.1 and 10.3; both lists must be equally long.
    const double drugie[] = {10.3, 9.7, 10.1, 10.2, 9.8, 10.2, 10.5, 9.8};
    for (int i = 1; i <= s.ile(); ++i)
        s.Punkt(i).wart_y = drugie[i - 1];
}

inline void SampleCusum(TLomiraV& s) {
    SampleCard(s, cCusum, {10.1, 10.3, 10.2, 9.9, 10.4, 10.5, 10.2, 10.6});
}

inline void SampleRecovery(TLomiraV& s) {
    s.typ_danych = cKartaOdzysku;
    s.Setile_powt(1);
    const double dodatek[] = {1, 2, 3, 4, 5};
    const double odczyt[] = {1.98, 3.05, 3.96, 5.02, 5.94};
    s.Setile(5);
    for (int i = 1; i <= 5; ++i) {
        // Each reading is close to 1 plus the addition: for point 2, 1 + 2 = 3 against 3.05.
        s.Punkt(i).wart_x = 1;
        s.Punkt(i).wart_y = dodatek[i - 1];
        s.Punkt(i).odczyty[1] = odczyt[i - 1];
    }
    s.TytulWykr2 = {QStringLiteral("Odzysk")};
}

} // namespace lomira::test
