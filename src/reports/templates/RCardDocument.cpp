/*
 * Checks the card, computes it, loads a template, fills it and hands the viewer both the live
 * document and its RTF form. A refused check, a failed computation or an unreadable template ends
 * the run with false before anything is shown; a failed chart does not. The card is the caller's
 * own object, and a change made to it during the checks remains after the return. The text
 * document is shared by the reader, the filling step and the picture callback, so their order
 * matters.
 */
#include "reports/templates/RCardDocument.h"

#include "base/Prompt.h"
#include "cards/RepeatedSamplesCard.h"
#include "model/TLomiraV.h"
#include "reports/preview/ReportLayoutResolution.h"
#include "reports/preview/RtfDocumentWriter.h"
#include "reports/preview/RtfReader.h"
#include "reports/script/ShowReport.h"
#include "reports/templates/RCardChartPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace lomira {

namespace {

const QString kUnavailable = QStringLiteral("Raport niedostępny");

bool mayBuild(TLomiraV& karta, CardCommandContext& context) {
    // Two repeats pass and three are refused, which agrees with the ">2" in the message.
    if (karta.ilepowt() >= 3) {
        context.prompt.error(kUnavailable, QStringLiteral("Liczba powtórzeń >2"));
        return false;
    }
    if (context.settings.opcje.metodaGranicRozstepu == 0) {
        context.prompt.error(kUnavailable,
                             QStringLiteral("W programie jest włączona opcja obliczania granic "
                                            "rozstępu z odchylenia standardowego, a nie jako "
                                            "mnożnik Rśr"));
        return false;
    }
    if (!karta.RozstepProcnaWykr) {
        if (!context.prompt.askYesNo(QStringLiteral("Uwaga:"),
                                     QStringLiteral("Ta karta może być wyświetlona w przypadku "
                                                    "włączonej opcji \"Rozstęp %\"\rwłączyć "
                                                    "opcję?")))
            return false;
        // Set only after a yes, and not undone if a later step fails.
        karta.RozstepProcnaWykr = true;
    }
    // Only a notice: the document is still built.
    if (karta.WartNorm.przyjete_r)
        context.prompt.information(
            QStringLiteral("Ten raport nie uwzględnia w zestawieniu tabelarycznym zadanych granic "
                           "rozstępu.\r\rGranice na wykresie mogą być niezgodne z tabelą"));
    return true;
}

// The chart goes in as a picture 10500 by 4100 twips, the size the templates are laid out
// for; a chart that cannot be drawn leaves its paragraph empty.
void placeChart(QTextDocument& document, QTextCursor& at, const QImage& chart) {
    if (chart.isNull())
        return;
    const QString name = QStringLiteral("wykres-karty-r.png");
    // The inserted image format holds just a name, so the pixels must be registered in the
    // document under that same name.
    document.addResource(QTextDocument::ImageResource, QUrl(name), chart);
    QTextImageFormat picture;
    picture.setName(name);
    // An explicit size keeps the image's pixel dimensions from deciding its size on the page.
    picture.setWidth(10500 / kTwipsPerUnit);
    picture.setHeight(4100 / kTwipsPerUnit);
    at.insertImage(picture);
}

} // namespace

bool ShowRCardDocument(TLomiraV& karta, CardCommandContext& context, const QString& dataFolder,
                       const RCardSettings& settings) {
    if (!mayBuild(karta, context))
        return false;
    // Runs after the checks, so a percentage switch turned on there is already in the card.
    const Status computed = Oblicz_proby_powt(karta, context.settings.opcje);
    if (!computed) {
        context.prompt.error(QStringLiteral("Błąd przy obliczeniu karty"), computed.error());
        return false;
    }
    QTextDocument document;
    RtfReader reader;
    const QString userTemplate = QDir(dataFolder).filePath(kRCardTemplateFile);
    // The built-in template stands in only for a missing user file; one that exists but cannot be
    // read is an error.
    const Status loaded = QFileInfo::exists(userTemplate)
                              ? reader.readFile(userTemplate, document)
                              : reader.read(BuiltInRCardTemplate(), document);
    if (!loaded) {
        context.prompt.error(QStringLiteral("Błąd odczytu wzorca"), loaded.error());
        return false;
    }
    const Result<QImage> drawn =
        RCardChartPicture(karta, context.settings.opcje,
                          {{context.settings.fonts.times, context.settings.fonts.arial},
                           settings.chartSettingsFolder,
                           settings.decimalSeparator});
    // The document is shown all the same, without its chart.
    if (!drawn)
        context.prompt.error(QStringLiteral("Błąd"), drawn.error());
    // A failed drawing becomes a null image, which placeChart skips.
    const QImage chart = drawn ? *drawn : QImage();
    TemplateContent content = RCardContent(karta, context.settings.opcje, settings);
    // Captures by reference, so this callback must not outlive the two locals; FillTemplate below
    // runs while both exist.
    content.placePicture = [&document, &chart](QTextCursor& at) {
        placeChart(document, at, chart);
    };
    FillTemplate(document, content);
    // Only the orientation comes from the template, so the reader must have finished reading; A4
    // and the 15 mm margins are fixed.
    const QPageLayout page(QPageSize(QPageSize::A4),
                           reader.page().landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    context.viewer.ShowReportDocument(document, WriteRtfDocument(document, page));
    return true;
}

} // namespace lomira
