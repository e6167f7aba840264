// How long 1,000 mean cards of 200 points take to compute and to report, and the eight
// warning-signal tests on one card of 200 points.
#include "cards/CardComputation.h"
#include "cards/WarningSignals.h"
#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/cards/ShewhartReport.h"
#include "reports/cards/WarningSignalsReport.h"
#include "reports/script/ReportScript.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kPoints = 200;
constexpr int kCards = 1000;

// One card, filled once and then computed again and again; env is declared before card because
// card is constructed from it.
struct FullCard {
    lomira::StudyEnvironment env;
    lomira::TLomiraV card{env};
    lomira::CardReportSettings settings;

    FullCard() {
        card.typ_danych = lomira::cShewhart;
        card.Setile(kPoints);
        // A sine of amplitude 1 about 10 plus a drift of 0 to 0.12 that starts over every 13
        // points, so the values vary but are the same on every run.
        for (int i = 1; i <= kPoints; ++i)
            card.Punkt(i).wart_y = 10 + std::sin(i * 0.7) + 0.01 * (i % 13);
        card.WartNorm.srednia1 = 10;
    }
};

// One iteration covers kCards computations, so a reported 5 ms means 5 µs a card.
void ComputeThousandCards(benchmark::State& state) {
    FullCard full;
    for (auto _ : state)
        for (int k = 0; k < kCards; ++k)
            if (!lomira::Obliczenie_karty(full.card, full.settings.opcje).ok())
                throw std::runtime_error("the card cannot be computed");
}
BENCHMARK(ComputeThousandCards)->Unit(benchmark::kMillisecond);

void ReportThousandCards(benchmark::State& state) {
    FullCard full;
    lomira::ReportScript script;
    for (auto _ : state)
        for (int k = 0; k < kCards; ++k) {
            // The signals are printed only if the card's report succeeded, because || stops at the
            // first failure.
            if (!lomira::PrintShewhartReport(script, full.card, full.settings, true).ok() ||
                !lomira::PrintWarningSignals(script, full.card, full.settings, false).ok())
                throw std::runtime_error("the card cannot be reported");
            benchmark::DoNotOptimize(script.TokenCount());
        }
}
BENCHMARK(ReportThousandCards)->Unit(benchmark::kMillisecond);

void EightTestsOnOneCard(benchmark::State& state) {
    FullCard full;
    // The input of the tests is prepared once outside the loop, so the time covers the tests
    // alone. It must be checked before it is dereferenced below.
    const auto dane = lomira::DaneSygnalow(full.card, lomira::zDolny, full.settings.opcje);
    if (!dane)
        throw std::runtime_error("the card cannot be computed");
    for (auto _ : state)
        for (int t = 1; t <= lomira::kLiczbaTestow; ++t)
            benchmark::DoNotOptimize(lomira::PunktyTestu(t, *dane).size());
}
BENCHMARK(EightTestsOnOneCard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
