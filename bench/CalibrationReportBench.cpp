// How long the calculation report of the largest curve a study holds (200
// levels of 20 readings) takes to build and to save as RTF and as PDF.
#include "BenchmarkMain.h"
#include "app/cli/ReportFileOutput.h"
#include "model/TLomiraV.h"
#include "reports/calibration/CalibrationReportSettings.h"
#include "reports/calibration/RegressionReport.h"
#include "reports/script/ReportScript.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// These match the size the heading names: 200 × 20 = 4,000 readings for each report. They are also
// the upper bounds of the one-based loops that fill the study.
constexpr int kLevels = 200;
constexpr int kReadings = 20;

// Holds what a run needs, so the making of the data stays outside the timed loops. The study is
// constructed from env, so env has to stay declared before it.
struct LargestCurve {
    lomira::StudyEnvironment env;
    lomira::TLomiraV study{env};
    lomira::CalibrationReportSettings settings;
    QTemporaryDir folder;

    LargestCurve() {
        study.Setile_powt(kReadings);
        study.Setile(kLevels);
        for (int i = 1; i <= kLevels; ++i) {
            lomira::T1Pomiar& p = study.Punkt(i);
            p.wart_x = 0.05 * i;
            // The scatter comes from a remainder, not a random generator, so runs work on the same
            // data. It stays within ±0.0005: for i = 1, j = 1 the remainder is 10, which gives
            // 0.01 + 0.01 + 0.0005 = 0.0205.
            for (int j = 1; j <= kReadings; ++j)
                p.odczyty.at(static_cast<std::size_t>(j)) =
                    0.01 + 0.2 * p.wart_x + 1e-4 * ((i * 7 + j * 3) % 11 - 5);
            // Computed from the readings, so it has to follow the loop that sets them.
            p.wart_y = p.SredniaOdczytow(kReadings);
        }
    }

    // A refused fit throws, since a report that stops early would otherwise be timed as a quick
    // one.
    void print(lomira::ReportScript& script) {
        if (!lomira::PrintRegressionReport(script, study, settings).ok())
            throw std::runtime_error("the curve cannot be fitted");
    }

    // Each run writes to the same path in the temporary folder, and the settings file is looked
    // for there too, away from the user's own.
    void save(const lomira::ReportScript& script, lomira::cli::ReportFileKind kind) {
        const QString path = folder.filePath(QStringLiteral("raport"));
        if (!lomira::cli::SaveReportScript(script, kind, path,
                                           folder.filePath(QStringLiteral("lomira_cs.ini")))
                 .ok())
            throw std::runtime_error("the report cannot be saved");
    }
};

void BuildReport(benchmark::State& state) {
    LargestCurve curve;
    lomira::ReportScript script;
    for (auto _ : state) {
        curve.print(script);
        benchmark::DoNotOptimize(script.TokenCount());
    }
}
BENCHMARK(BuildReport)->Unit(benchmark::kMillisecond);

void BuildAndSave(benchmark::State& state, lomira::cli::ReportFileKind kind) {
    LargestCurve curve;
    lomira::ReportScript script;
    for (auto _ : state) {
        curve.print(script);
        curve.save(script, kind);
    }
}
BENCHMARK_CAPTURE(BuildAndSave, Rtf, lomira::cli::ReportFileKind::Rtf)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildAndSave, Pdf, lomira::cli::ReportFileKind::Pdf)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Text is measured and laid out with fonts, which needs the GUI side of Qt.
    return lomira::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
