/*
 * Writes a calculation set to a report script: a bold heading and equation, then a centred table
 * with a row for each sample. RaportObliczenX fits the curve first and only then takes the
 * equation text from it. tabela reads the typed readings and the stored results from the session
 * and computes only the means itself. Table rows and columns count from 1, while samples and
 * readings count from 0.
 */
#include "app/ui/ObliczeniaXRaport.h"

#include "app/core/ObliczeniaXSesja.h"
#include "base/NumberFormat.h"
#include "model/TLomiraV.h"
#include "reports/script/ReportScript.h"
#include "reports/script/TMyTable.h"

namespace lomira {

namespace {

const QString kCzcionka = QStringLiteral("Times New Roman");
constexpr int kWierszeNaglowka = 2;

std::shared_ptr<TMyTable> tabela(TLomiraV& krzywa, const ObliczeniaXSesja& sesja) {
    const TObliczenia& o = sesja.zestaw();
    const int k = o.ilePowt;
    const bool niepewnosc = MaNiepewnosc(o.wzor);
    // The mean gets a column only when there are several readings. One reading gives 3 columns in
    // all, or 5 with uncertainty; three readings give 6 or 8, with the mean in column 5 and X in
    // column 6.
    const int kolumnyOdczytow = k == 1 ? 1 : k + 1;
    const int kolumny = 1 + kolumnyOdczytow + 1 + (niepewnosc ? 2 : 0);
    auto t = std::make_shared<TMyTable>(
        kolumny, kWierszeNaglowka + o.ileProb,
        std::make_shared<const ReportFont>(ReportFont{kCzcionka, 10, 0, clBlack}));
    const QChar separator = krzywa.Ustawienia().decimalSeparator;
    // Decimals printed for X. In the result columns the two format numbers add up to 12: if q is
    // 3, X and the expanded uncertainty get 9 and 3, and the standard uncertainty, with one
    // decimal more, gets 8 and 4.
    const int q = krzywa.Koma3cyfX() + 1;

    t->Insert2RC(1, 1, QStringLiteral("Próba"), QString());
    if (k == 1) {
        t->Insert2RC(2, 1, krzywa.NazwaY(), QString());
    } else {
        for (int j = 1; j <= k; ++j) {
            t->Insert2RC(1 + j, 1, krzywa.NazwaY(), QString::number(j) + QStringLiteral(" odczyt"));
        }
        t->Insert2RC(k + 2, 1, QStringLiteral("Średnia"), QString());
    }
    const int cX = 2 + kolumnyOdczytow;
    t->Insert2RC(cX, 1, krzywa.NazwaX(), krzywa.Jedn_X());
    if (niepewnosc) {
        t->Insert2RC(cX + 1, 1, QStringLiteral("Niepewność"), QStringLiteral("standardowa"));
        t->Insert2RC(cX + 2, 1, QStringLiteral("Niepewność"), QStringLiteral("rozszerzona"));
    }
    for (int n = 0; n < o.ileProb; ++n) {
        // Skips the two heading rows, so sample 0 goes to row 3.
        const int r = kWierszeNaglowka + n + 1;
        t->InsertCellR(1, r, QString::number(n + 1) + QStringLiteral("   "));
        const QStringList& odczyty = sesja.komorki().at(static_cast<std::size_t>(n));
        for (int j = 0; j < k; ++j) {
            t->InsertCellR(2 + j, r, odczyty.at(j));
        }
        const auto i = static_cast<std::size_t>(n);
        if (k > 1 && i < o.odczyty.size()) {
            const TWynikProbki srednia = ObliczWynikProbki(krzywa, o.odczyty[i]);
            if (srednia.m > 0) {
                // The mean is a reading: it keeps the decimals of Y, not those of X.
                t->InsertCellR(
                    k + 2, r,
                    FormatFixedPadded(10, krzywa.Koma3cyfY() + 1, srednia.srednia, separator));
            }
        }
        // A sample without a stored result keeps its number and readings; its result cells stay
        // blank.
        if (i >= o.wyniki.size()) {
            continue;
        }
        const TZapisanyWynik& w = o.wyniki[i];
        if (w.x) {
            t->InsertCellR(cX, r, FormatFixedPadded(12 - q, q, *w.x, separator));
        }
        if (niepewnosc && w.u) {
            t->InsertCellR(cX + 1, r,
                           QStringLiteral("  ") + FormatRounded(11 - q, q + 1, *w.u, separator));
        }
        if (niepewnosc && w.U) {
            t->InsertCellR(cX + 2, r,
                           QStringLiteral(" ± ") + FormatRounded(12 - q, q, *w.U, separator));
        }
    }
    // Runs after the last cell is in, so that all contents can count towards the widths.
    for (int c = 1; c <= kolumny; ++c) {
        t->FitCol(c);
    }
    t->SetRowHeight(1);
    t->Wstaw_typowa_siatke(kWierszeNaglowka);
    return t;
}

} // namespace

Status RaportObliczenX(ReportScript& script, TLomiraV& krzywa, const ObliczeniaXSesja& sesja) {
    const TObliczenia& o = sesja.zestaw();
    // The fit comes before Clear, so a failure leaves the script as it was. A formula beyond
    // kWielomian3st is fitted as kLiniowa.
    if (!krzywa.Obliczenie_krzywej(o.wzor <= kWielomian3st ? o.wzor : kLiniowa)) {
        return Status::failure(krzywa.errorstr);
    }
    script.Clear();
    script.SetReportFont(kCzcionka, 12, fsBold);
    script.ReportLine(QStringLiteral("Wyniki obliczeń w dniu ") +
                      o.data.toString(krzywa.Srodowisko().formatDaty) + QStringLiteral("    ") +
                      krzywa.Substancja() + QStringLiteral("  ") + o.napis);
    script.ReportLine(QStringLiteral("Równanie: ") + krzywa.zapis_wzoru_ind());
    script.SetReportFont(kCzcionka, 12, 0);
    script.ReportLine(QString());
    script.AddCentred(tabela(krzywa, sesja));
    return success();
}

} // namespace lomira
