/*
 * Computes the card's chart content, draws it into a local graph and renders that graph to an
 * image, stopping at the first step that yields nothing to show.
 */
#include "reports/templates/RCardChartPicture.h"

#include "charts/DrawingExport.h"
#include "charts/TRGraph.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/StudyChart.h"

namespace lomira {

Result<QImage> RCardChartPicture(TLomiraV& karta, const OpcjeKart& opcje,
                                 const RCardChartLook& look) {
    Result<TrescWykresu> tresc = TrescKartyR(karta, opcje);
    // The error is dropped here: the caller gets a success holding a null image, so it must test
    // the image as well as the result.
    if (!tresc)
        return QImage();
    TRGraph graph(look.fonts);
    graph.decimalSeparator = look.decimalSeparator;
    WykresBadania chart(graph, std::move(tresc).value(), look.settingsFolder);
    if (const Status drawn = chart.Rysuj(false); !drawn)
        return Result<QImage>::failure(drawn.error());
    if (!graph.ready())
        return QImage();
    // Drawn at the program's export zoom, so the printed chart stays sharp.
    return DrawingExport(graph, ExportSettings{})
        .RenderBitmap(ExportSettings{}.exportZoom, QImage::Format_RGB32);
}

} // namespace lomira
