// How long the largest study charts take to draw and to save as PNG, SVG and PDF: a mean
// card of 200 points with its limit lines, and a calibration curve of 200 levels of 20
// readings with the five pairs of its confidence corridor. Each run computes the chart's
// content, records the chart on a fresh chart component and writes the picture, as
// `lomira-cli wykres` does; the runs without a picture time the drawing alone.
#include "BenchmarkMain.h"
#include "charts/DrawingExport.h"
#include "charts/TRGraph.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/StudyChart.h"
#include "model/TLomiraV.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kCardPoints = 200;
constexpr int kLevels = 200;
constexpr int kReadings = 20;

enum class Picture { None, Png, Svg, Pdf };

void fillCard(lomira::TLomiraV& card) {
    card.typ_danych = lomira::cShewhart;
    card.Setile(kCardPoints);
    for (int i = 1; i <= kCardPoints; ++i) {
        lomira::T1Pomiar& p = card.Punkt(i);
        p.wart_y = 10 + 0.3 * std::sin(i * 0.7) + 0.01 * (i % 13);
        p.wart_x = p.wart_y;
        p.data = QDateTime(QDate(2026, 1, 1).addDays(i - 1), QTime(8, 0));
    }
    card.TytulWykrP = {QStringLiteral("Karta kontrolna")};
}

void fillCurve(lomira::TLomiraV& study) {
    study.typ_danych = lomira::cLomira;
    study.Setile_powt(kReadings);
    study.Setile(kLevels);
    for (int i = 1; i <= kLevels; ++i) {
        lomira::T1Pomiar& p = study.Punkt(i);
        p.wart_x = 0.05 * i;
        // Levels scattered about the line widely enough for the corridor to show.
        const double level = 0.01 + 0.2 * p.wart_x + 0.01 * ((i * 7) % 11 - 5);
        for (int j = 1; j <= kReadings; ++j)
            p.odczyty.at(static_cast<std::size_t>(j)) = level + 0.004 * ((i + j * 3) % 7 - 3);
        p.wart_y = p.SredniaOdczytow(kReadings);
    }
    study.TytulWykrP = {QStringLiteral("Krzywa kalibracji"), QStringLiteral("<wzór>")};
}

// One study, drawn and saved again on every run.
class LargestChart {
public:
    explicit LargestChart(lomira::RodzajWykresu rodzaj)
        : m_rodzaj(rodzaj) {
        if (rodzaj == lomira::RodzajWykresu::Karta)
            fillCard(m_study);
        else
            fillCurve(m_study);
        // Every corridor pair the chart can show, each in its default colour.
        for (int k = 1; k <= lomira::kMaxParKorytarza; ++k)
            m_pary.push_back(lomira::DomyslnaParaKorytarza(k));
        if (!m_folder.isValid())
            throw std::runtime_error("no temporary folder");
    }

    void drawAndSave(Picture picture) {
        lomira::Result<lomira::TrescWykresu> tresc = content();
        if (!tresc)
            throw std::runtime_error(tresc.error().toStdString());
        lomira::TRGraph graph;
        lomira::WykresBadania chart(graph, std::move(tresc).value(), QString());
        if (const lomira::Status drawn = chart.Rysuj(true); !drawn)
            throw std::runtime_error(drawn.error().toStdString());
        if (!graph.ready())
            throw std::runtime_error("the chart was not drawn");
        if (!save(graph, picture))
            throw std::runtime_error("the picture was not saved");
    }

    qint64 fileSize(Picture picture) const { return QFileInfo(path(picture)).size(); }

private:
    lomira::Result<lomira::TrescWykresu> content() {
        if (m_rodzaj == lomira::RodzajWykresu::Karta)
            return lomira::TrescKarty(m_study, m_opcje, {}, false);
        return lomira::TrescKrzywej(m_study, lomira::kLiniowa, m_pary, false);
    }

    QString path(Picture picture) const {
        switch (picture) {
        case Picture::Png:
            return m_folder.filePath(QStringLiteral("wykres.png"));
        case Picture::Svg:
            return m_folder.filePath(QStringLiteral("wykres.svg"));
        case Picture::Pdf:
            return m_folder.filePath(QStringLiteral("wykres.pdf"));
        case Picture::None:
            break;
        }
        return {};
    }

    bool save(lomira::TRGraph& graph, Picture picture) const {
        lomira::DrawingExport exporter(graph, lomira::ExportSettings{});
        switch (picture) {
        case Picture::Png:
            return exporter.SavetoPNG(path(picture)).ok();
        case Picture::Svg:
            return exporter.SavetoSVG(path(picture)).ok();
        case Picture::Pdf:
            return exporter.SavetoPDF(path(picture), lomira::PageMarginsMM{}).ok();
        case Picture::None:
            break;
        }
        return true;
    }

    lomira::RodzajWykresu m_rodzaj;
    lomira::StudyEnvironment m_env;
    lomira::TLomiraV m_study{m_env};
    lomira::OpcjeKart m_opcje;
    std::vector<lomira::ParaKorytarza> m_pary;
    QTemporaryDir m_folder;
};

void DrawChart(benchmark::State& state, lomira::RodzajWykresu rodzaj, Picture picture) {
    LargestChart chart(rodzaj);
    for (auto _ : state)
        chart.drawAndSave(picture);
    if (picture != Picture::None)
        state.counters["kB"] = static_cast<double>(chart.fileSize(picture)) / 1024;
}

using lomira::RodzajWykresu;
BENCHMARK_CAPTURE(DrawChart, Card, RodzajWykresu::Karta, Picture::None)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CardPng, RodzajWykresu::Karta, Picture::Png)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CardSvg, RodzajWykresu::Karta, Picture::Svg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CardPdf, RodzajWykresu::Karta, Picture::Pdf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, Curve, RodzajWykresu::Krzywa, Picture::None)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CurvePng, RodzajWykresu::Krzywa, Picture::Png)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CurveSvg, RodzajWykresu::Krzywa, Picture::Svg)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawChart, CurvePdf, RodzajWykresu::Krzywa, Picture::Pdf)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Text is measured and pictures are painted with fonts, which needs the GUI side of Qt.
    return lomira::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
