/*
 * Fills a card from rows of numbers already read from a values file. The row count and every row's
 * width are checked before the card is cleared, so refused input leaves the card as it was.
 */
#include "app/cli/CardValuesFile.h"

namespace lomira::cli {

namespace {

// How many numbers a row of the type holds; 0 for as many as the first row.
std::size_t numbersInRow(Ttyp_danych typ) {
    switch (typ) {
    case cKartaZakresu:
    case cCusum:
        return 2;
    case cKartaProbPowtorz:
        return 0;
    default:
        return 1;
    }
}

// k counts from 1. The first two repeats have fields of their own and later ones go to odczyty
// under their own number: in the row 1.1 1.2 1.3 the third value lands in odczyty[3].
void putRepeat(T1Pomiar& p, int k, double v) {
    if (k == 1)
        p.wart_x = v;
    else if (k == 2)
        p.wart_y = v;
    else
        p.odczyty.at(static_cast<std::size_t>(k)) = v;
}

} // namespace

Status FillCardFromRows(TLomiraV& card, Ttyp_danych typ,
                        const std::vector<std::vector<double>>& rows) {
    if (rows.size() > static_cast<std::size_t>(kMaxPunktow))
        return Status::failure(
            QStringLiteral("Karta może mieć najwyżej %1 wyników, a plik ma %2 wierszy")
                .arg(kMaxPunktow)
                .arg(rows.size()));
    std::size_t width = numbersInRow(typ);
    if (width == 0) {
        // The first row sets the width for the whole file. With no rows the width is 2, which
        // passes the check and gives a card without points.
        width = rows.empty() ? 2 : rows.front().size();
        if (width < 2 || width > static_cast<std::size_t>(kMaxOdczytow))
            return Status::failure(
                QStringLiteral("Wiersz 1: karta prób powtórzonych ma od 2 do %1 powtórzeń")
                    .arg(kMaxOdczytow));
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].size() != width)
            return Status::failure(QStringLiteral("Wiersz %1: oczekiwano liczb: %2, a jest: %3")
                                       .arg(r + 1)
                                       .arg(width)
                                       .arg(rows[r].size()));
    card.Clear();
    card.typ_danych = typ;
    card.Setile_powt(typ == cKartaProbPowtorz ? static_cast<int>(width) : 1);
    card.Setile(static_cast<int>(rows.size()));
    // Points are numbered from 1 and rows from 0, hence the i - 1.
    for (int i = 1; i <= card.ile(); ++i) {
        const std::vector<double>& row = rows[static_cast<std::size_t>(i - 1)];
        T1Pomiar& p = card.Punkt(i);
        // A single value is entered directly: the card's X is a copy of its Y.
        if (row.size() == 1) {
            p.wart_x = p.wart_y = row.front();
            continue;
        }
        for (std::size_t k = 0; k < row.size(); ++k)
            putRepeat(p, static_cast<int>(k) + 1, row[k]);
    }
    return success();
}

} // namespace lomira::cli
