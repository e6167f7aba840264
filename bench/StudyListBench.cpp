// Timing of the main window's study list on a large laboratory database:
// opening it, changing the type and the substance, sorting by date.
// LOMIRA_BENCH_DB names a database made by lomira-zapelnij; without it one of
// 100,000 studies over 50 substances is made first in a temporary folder.
#include "BenchmarkMain.h"
#include "base/ConsolePrompt.h"
#include "db/DatabaseSettings.h"
#include "app/core/StudyFiller.h"
#include "app/ui/StudyListModel.h"
#include "db/DatabaseMaker.h"
#include "db/TDataM.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

// The data module is declared last, so it is destroyed first: before the prompt it was given and
// before the folder that may hold its database is removed. The prompt likewise needs its stream
// declared ahead of it.
struct ListDatabase {
    QTemporaryDir folder;
    QTextStream err{stderr};
    lomira::ConsolePrompt prompt{err};
    std::unique_ptr<lomira::TDataM> dataModule;

    ListDatabase() {
        QString path = qEnvironmentVariable("LOMIRA_BENCH_DB");
        // An unset variable and an empty one count alike: both lead to a new database in the
        // temporary folder.
        const bool fill = path.isEmpty();
        if (fill) {
            path = folder.filePath(QStringLiteral("lista.fdb"));
            if (!lomira::makeDatabase(path))
                throw std::runtime_error("cannot make the database");
        }
        dataModule = std::make_unique<lomira::TDataM>(prompt, folder.path());
        lomira::DatabaseSettings settings;
        settings.path = path;
        if (!dataModule->Testuj_polaczenie(settings))
            throw std::runtime_error("cannot connect");
        // Filling needs the connection made just above. A database named by the variable skips
        // this step and keeps its own studies.
        if (fill && !lomira::FillStudies(*dataModule, lomira::FillerSize{}))
            throw std::runtime_error("cannot fill the database");
    }
};

// The first call builds the database and later ones share it, so the benchmarks run on one
// connection and the costly filling is done once. If the constructor throws, the static stays
// unbuilt and the next call tries again.
ListDatabase& database() {
    static ListDatabase db;
    return db;
}

// The step the benchmarks here share: one query through the shared connection with the filter
// given. A failed query marks the run as an error, so that its time is not taken for a result.
void refresh(lomira::StudyListModel& model, const lomira::StudyListFilter& filter,
             benchmark::State& state) {
    if (!model.refresh(*database().dataModule, filter))
        state.SkipWithError("list query failed");
    benchmark::DoNotOptimize(model.rowCount());
}

void BM_OpenList(benchmark::State& state) {
    lomira::StudyListModel model;
    for (auto _ : state)
        refresh(model, {}, state);
    // Read after the loop, so it is the count left by the last refresh and costs no measured time.
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

void BM_ChangeType(benchmark::State& state) {
    lomira::StudyListModel model;
    int typ = 0;
    for (auto _ : state) {
        lomira::StudyListFilter filter;
        // Goes round the values 0 to 6 and begins again at 0 on the eighth run, so no run repeats
        // the filter of the one before it.
        filter.typ = typ++ % 7;
        refresh(model, filter, state);
    }
}
BENCHMARK(BM_ChangeType)->Unit(benchmark::kMillisecond);

void BM_ChangeSubstance(benchmark::State& state) {
    lomira::StudyListModel model;
    int substance = 0;
    for (auto _ : state) {
        lomira::StudyListFilter filter;
        filter.typ = 1;
        // Ids run from 1 to 50 and then start over: the 50th run asks for 50, the 51st for 1. That
        // fits the 50 substances of the generated database; a named database may hold other ids.
        filter.substanceId = 1 + substance++ % 50;
        refresh(model, filter, state);
    }
}
BENCHMARK(BM_ChangeSubstance)->Unit(benchmark::kMillisecond);

void BM_SortByDate(benchmark::State& state) {
    lomira::StudyListModel model;
    bool descending = false;
    for (auto _ : state) {
        lomira::StudyListFilter filter;
        // The direction flips on each run, beginning with false, so consecutive queries differ in
        // their order.
        filter.dateDescending = descending;
        descending = !descending;
        refresh(model, filter, state);
    }
}
BENCHMARK(BM_SortByDate)->Unit(benchmark::kMillisecond);

void BM_SortBySubstance(benchmark::State& state) {
    lomira::StudyListModel model;
    for (auto _ : state) {
        lomira::StudyListFilter filter;
        filter.sortField = QStringLiteral("SUBSTANCJA");
        refresh(model, filter, state);
    }
}
BENCHMARK(BM_SortBySubstance)->Unit(benchmark::kMillisecond);

// For comparison: reading every row of one type, as a list that fetched the
// whole view would on each change.
void BM_ReadWholeType(benchmark::State& state) {
    lomira::StudyListModel model;
    for (auto _ : state) {
        refresh(model, {}, state);
        // The id is one that no row should have. A search without a match cannot stop early, which
        // is what makes this benchmark go through the rows and not just count them.
        benchmark::DoNotOptimize(model.rowOfId(-1));
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_ReadWholeType)->Unit(benchmark::kMillisecond);

} // namespace

// The database is opened by the first benchmark that refreshes the list, so arguments that choose
// no benchmark neither make nor open one.
int main(int argc, char** argv) {
    return lomira::bench::RunBenchmarks<QApplication>(argc, argv);
}
