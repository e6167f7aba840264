#pragma once

#include <QtGlobal>
#include <benchmark/benchmark.h>

namespace lomira::bench {

// The body of a benchmark program's main: a Qt application of type `Application`
// (one of the GUI side runs on the offscreen platform, as nothing is shown), then the
// benchmarks the arguments choose. An argument neither Qt nor the library knows is
// refused rather than passed over, so a mistyped filter does not time everything.
template <typename Application> int RunBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace lomira::bench
