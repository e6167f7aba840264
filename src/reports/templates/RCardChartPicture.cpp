#include "reports/templates/RCardChartPicture.h"

#include "base/Prompt.h"
#include "charts/DrawingExport.h"
#include "charts/TRGraph.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/StudyChart.h"

namespace lomira {

QImage RCardChartPicture(TLomiraV& karta, const OpcjeKart& opcje, Prompt& prompt,
                         const RCardChartLook& look) {
    Result<TrescWykresu> tresc = TrescKartyR(karta, opcje);
    if (!tresc)
        return {};
    TRGraph graph(look.fonts);
    graph.decimalSeparator = look.decimalSeparator;
    WykresBadania chart(graph, std::move(tresc).value(), look.settingsFolder);
    if (const Status drawn = chart.Rysuj(false); !drawn)
        prompt.error(QStringLiteral("Błąd"), drawn.error());
    if (!graph.ready())
        return {};
    // Drawn at the program's export zoom, so the printed chart stays sharp.
    const Result<QImage> picture =
        DrawingExport(graph, ExportSettings{})
            .RenderBitmap(ExportSettings{}.exportZoom, QImage::Format_RGB32);
    if (!picture) {
        prompt.error(QStringLiteral("Błąd"), picture.error());
        return {};
    }
    return *picture;
}

} // namespace lomira
