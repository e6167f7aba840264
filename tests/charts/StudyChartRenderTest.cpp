/*
 * Draws each kind of study chart from sample data and checks the exported result in two ways. A
 * test names a kind, the fixture fills the study with matching samples, builds the chart content
 * and draws it into a graph, and the exporter then turns that graph into a bitmap or an SVG.
 * Bitmaps are compared with stored pictures, while the SVG of one card is parsed to see where its
 * limit lines lie. Drawing has to come before exporting, because both work on the same graph.
 */
#include "ReferencePicture.h"
#include "StudyChartSamples.h"
#include "charts/DrawingExport.h"
#include "charts/TRGraph.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/StudyChart.h"

#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace lomira {
namespace {

// Members are built in declaration order, so env must stay above study, and graph above exporter,
// which are constructed from them.
class StudyChartRender : public testing::Test {
protected:
    Result<TrescWykresu> content(const std::string& kind) {
        if (kind == "krzywa") {
            test::SampleCurve(study);
            return TrescKrzywej(study, kLiniowa, {{0, Qt::gray}, {2, Qt::darkBlue}}, false);
        }
        if (kind == "krzywa_wartosci") {
            test::SampleCurve(study);
            return TrescKrzywej(study, kWielomian2st, {}, true);
        }
        if (kind == "reszty") {
            test::SampleCurve(study);
            return TrescReszt(study);
        }
        if (kind == "odzysk") {
            test::SampleRecovery(study);
            return TrescOdzysku(study, false);
        }
        if (kind == "karta") {
            test::SampleShewhart(study);
            env.opcjeWykrShew.daty_na_osi_x = true;
            return TrescKarty(study, opcje, {}, false);
        }
        if (kind == "rozstep") {
            test::SampleRepeated(study);
            return TrescRozstepu(study, opcje, false);
        }
        if (kind == "karta_r") {
            test::SampleRepeated(study);
            return TrescKartyR(study, opcje);
        }
        // No name is tested here: "cusum" ends up in this branch, and so does any string not
        // matched above.
        test::SampleCusum(study);
        return TrescCusum(study, opcje, zDolny, true);
    }

    // Returns void because the ASSERT macros need it. A failed one leaves only this function, so
    // the calling test goes on with whatever was drawn.
    void draw(const std::string& kind) {
        const Result<TrescWykresu> t = content(kind);
        ASSERT_TRUE(t) << t.error().toStdString();
        chart = std::make_unique<WykresBadania>(graph, *t, QString());
        const Status drawn = chart->Rysuj(true);
        ASSERT_TRUE(drawn) << drawn.error().toStdString();
        ASSERT_TRUE(graph.ready());
    }

    StudyEnvironment env;
    TLomiraV study{env};
    OpcjeKart opcje;
    TRGraph graph{
        ChartFontNames{QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Sans")}};
    std::unique_ptr<WykresBadania> chart;
    DrawingExport exporter{graph, ExportSettings{}};
};

class EveryChartKind : public StudyChartRender, public testing::WithParamInterface<std::string> {};

TEST_P(EveryChartKind, RenderMatchesItsStoredReference) {
    draw(GetParam());
    const Result<QImage> rendered = exporter.RenderBitmap(1, QImage::Format_RGB32);
    ASSERT_TRUE(rendered) << rendered.error().toStdString();
    const QImage& actual = *rendered;
    const QString path = test::ReferenceFile(
        QStringLiteral("study_chart_%1.png").arg(QString::fromStdString(GetParam())));
    // Set LOMIRA_WRITE_REFERENCES=1 once to store new references after a deliberate change.
    if (qEnvironmentVariableIsSet("LOMIRA_WRITE_REFERENCES"))
        actual.save(path);
    // Read back after the optional save, so a run that writes references also checks that the file
    // was stored and can be loaded.
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << path.toStdString();
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_LT(test::DifferingShare(actual, expected), test::kAllowedShare);
}

// Each name also selects a file, for example "reszty" reads study_chart_reszty.png, so a new kind
// needs a branch in content() and a stored picture.
INSTANTIATE_TEST_SUITE_P(StudyCharts, EveryChartKind,
                         testing::Values("krzywa", "krzywa_wartosci", "reszty", "odzysk", "karta",
                                         "rozstep", "karta_r", "cusum"));

// The horizontal strokes of one colour in an SVG picture, by their y.
std::vector<double> horizontalStrokes(const QByteArray& svg, const QString& colour) {
    std::vector<double> ys;
    QXmlStreamReader xml(svg);
    // Colour of the latest g element that set one; it carries over to the polylines that follow.
    QString stroke;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("g") && a.hasAttribute(QLatin1String("stroke")))
            stroke = a.value(QLatin1String("stroke")).toString();
        if (xml.name() != QLatin1String("polyline") || stroke.compare(colour, Qt::CaseInsensitive))
            continue;
        const QStringList coords =
            a.value(QLatin1String("points"))
                .toString()
                .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
        // Two points give four numbers: "70,60 450,60" counts as a stroke at y 60, while equal x
        // values as well would be a mere dot. Strokes stay in document order.
        if (coords.size() == 4 && coords[1] == coords[3] && coords[0] != coords[2])
            ys.push_back(coords[1].toDouble());
    }
    return ys;
}

TEST_F(StudyChartRender, SvgLimitLinesSitWhereTheCardSays) {
    draw("karta");
    const Result<QByteArray> rendered = exporter.RenderSvg();
    ASSERT_TRUE(rendered && !rendered->isEmpty());
    const QByteArray& svg = *rendered;
    // Blue, green and red pairs at 1, 2 and 3 SD: each y is the same linear function of
    // the limit's value, the one the axis maps values with.
    const std::vector<double> czerwone = horizontalStrokes(svg, QStringLiteral("#ff0000"));
    const std::vector<double> zielone = horizontalStrokes(svg, QStringLiteral("#008000"));
    const std::vector<double> niebieskie = horizontalStrokes(svg, QStringLiteral("#0000ff"));
    ASSERT_EQ(czerwone.size(), 2u) << svg.left(3000).toStdString();
    ASSERT_EQ(zielone.size(), 2u);
    ASSERT_EQ(niebieskie.size(), 2u);
    const auto& g = study.granice;
    // The red pair fixes the scale. With limits 10 and 16 drawn at y 300 and 180 it is -20, so a
    // limit of 12 is expected at 300 - 2 * 20 = 260.
    const double skala = (czerwone[1] - czerwone[0]) / (g[5] - g[2]);
    ASSERT_LT(skala, 0); // device y grows downwards
    const auto y = [&](double v) { return czerwone[0] + (v - g[2]) * skala; };
    EXPECT_NEAR(zielone[0], y(g[1]), 1.0);
    EXPECT_NEAR(zielone[1], y(g[4]), 1.0);
    EXPECT_NEAR(niebieskie[0], y(g[0]), 1.0);
    EXPECT_NEAR(niebieskie[1], y(g[3]), 1.0);
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
}

} // namespace
} // namespace lomira
