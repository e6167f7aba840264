/*
 * Draws the values table below the panel with rules and centred texts, splitting the points into
 * stacked blocks that each repeat the header column.
 */
#include "charts/study/ValuesTableDrawing.h"

#include "charts/TRGraph.h"

#include <algorithm>

namespace lomira {

void RysujTabeleWartosci(TRGraph& rd, const TabelaWartosci& tabela, bool regresja) {
    const int wierszy = static_cast<int>(tabela.naglowki.size());
    if (wierszy == 0 || tabela.wiersze.isEmpty() || tabela.wBloku <= 0)
        return;
    const double w = rd.FPanelWidth;
    const double h = rd.FPanelHeight;
    // A regression table has nine points and the header in eleven columns; a card's ten
    // points take a tenth of the panel each.
    const double kolumna = regresja ? w / 11 : w / 10;
    const double wiersz = h / 30;
    // Distance between block tops, more than the table height to leave a gap: two card rows at h =
    // 500 are 33.3 high and the blocks start 46.7 apart.
    const double odstep = (regresja ? 1.5 : 1.4) * wiersz * wierszy;
    rd.SetFont(rd.fontNames().sansSerif, 7, clBlack, 0);
    rd.SetPen(clBlack, 1, psSolid, pmCopy);
    rd.SetBrushColor(clWhite);
    const int punktow = static_cast<int>(tabela.wiersze.front().size());
    for (int blok = 0; blok * tabela.wBloku < punktow; ++blok) {
        const int od = blok * tabela.wBloku;
        // The last block may be short: 20 points in blocks of 9 leave 2, and its rules end after
        // three columns.
        const int ile = std::min(tabela.wBloku, punktow - od);
        const double gora = -h / 20 - blok * odstep;
        const double prawa = kolumna * (ile + 1);
        for (int r = 0; r <= wierszy; ++r)
            rd.Line(0, gora - r * wiersz, prawa, gora - r * wiersz);
        for (int c = 0; c <= ile + 1; ++c)
            rd.Line(c * kolumna, gora, c * kolumna, gora - wierszy * wiersz);
        for (int r = 0; r < wierszy; ++r) {
            const double y = gora - (r + 0.5) * wiersz;
            rd.TextOutCentH(kolumna / 2, y, tabela.naglowki[r]);
            const QStringList& komorki = tabela.wiersze[r];
            // A row shorter than the first leaves its remaining cells empty.
            for (int c = 0; c < ile && od + c < komorki.size(); ++c)
                rd.TextOutCentH((c + 1.5) * kolumna, y, komorki[od + c]);
        }
    }
}

} // namespace lomira
