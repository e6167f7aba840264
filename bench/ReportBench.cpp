// How long the largest report of a study takes to build and write as RTF.
#include "BenchmarkMain.h"
#include "ReportSample.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ReportScriptRtf.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

void BuildAndWriteLargestTable(benchmark::State& state) {
    lomira::ReportScript script;
    for (auto _ : state) {
        lomira::FillSampleReport(script, 200, 22);
        benchmark::DoNotOptimize(lomira::ReportScriptToRtf(script));
    }
}
BENCHMARK(BuildAndWriteLargestTable)->Unit(benchmark::kMillisecond);

// The two halves: filling the script (with column widths fitted to the texts)
// and writing it.
void BuildLargestTable(benchmark::State& state) {
    lomira::ReportScript script;
    for (auto _ : state) {
        lomira::FillSampleReport(script, 200, 22);
        benchmark::DoNotOptimize(script.TokenCount());
    }
}
BENCHMARK(BuildLargestTable)->Unit(benchmark::kMillisecond);

void WriteLargestTable(benchmark::State& state) {
    lomira::ReportScript script;
    lomira::FillSampleReport(script, 200, 22);
    for (auto _ : state)
        benchmark::DoNotOptimize(lomira::ReportScriptToRtf(script));
}
BENCHMARK(WriteLargestTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Column widths are measured with the fonts, which needs the GUI side of Qt.
    return lomira::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
