// How long the heaviest study (a curve of 200 points of 20 readings) takes to be
// written, read and written again on the embedded engine, and how long reading
// 1,000 stored studies one after another takes.
#include "BenchmarkMain.h"
#include "base/ConsolePrompt.h"
#include "db/DatabaseSettings.h"
#include "db/DatabaseMaker.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/StudyPersons.h"
#include "db/study/TLomira.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using namespace lomira;

// Stands in for the list of persons with the single id 1, the same id that SetUp inserts into
// OSOBY and fillStudy gives to the study. The three have to change together.
class OnePerson : public StudyPersons {
public:
    bool contains(int id) const override { return id == 1; }
    std::optional<int> first() const override { return 1; }
};

// A fresh database with one substance, method and person, made for each benchmark.
class StudyDatabase : public benchmark::Fixture {
public:
    // The library calls this before each run of a benchmark, including the short trial runs by
    // which it settles the number of iterations. Each of them therefore starts with a database
    // without studies. A failure is reported through the state, and the remaining steps are left
    // out because they need the connection.
    void SetUp(benchmark::State& state) override {
        folder = std::make_unique<QTemporaryDir>();
        DatabaseSettings settings;
        settings.path = folder->filePath(QStringLiteral("lomira.baza"));
        settings.administratorPassword = kDefaultAdministratorPassword;
        if (const Status made = makeDatabase(settings.path); !made) {
            state.SkipWithError(made.error().toStdString().c_str());
            return;
        }
        db = std::make_unique<TDataM>(prompt, folder->path());
        if (const Status connected = db->connectTo(settings); !connected) {
            state.SkipWithError(connected.error().toStdString().c_str());
            return;
        }
        // The rows a study refers to by id. The METODYKI row names substance 1 in ID_WSK, so the
        // substance is inserted ahead of it, and the commit comes before a benchmark writes its
        // first study.
        WriteTransaction write(*db);
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }

    void TearDown(benchmark::State&) override {
        // The data module goes first, as its database file lies in the folder that the next line
        // deletes.
        db.reset();
        folder.reset();
    }

    // Each call gives a separate study object on the same database, so a benchmark can read into
    // one object what it wrote from another. The objects use the fixture's members and must not
    // outlive the run.
    std::unique_ptr<TLomira> study() {
        return std::make_unique<TLomira>(env, *db, persons, repeatedCardAbsoluteR);
    }

    // The order of these members matters: the prompt is built on the stream and the data module on
    // the prompt, and they are destroyed in reverse.
    QTextStream errors{stderr};
    ConsolePrompt prompt{errors};
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TDataM> db;
    StudyEnvironment env;
    bool repeatedCardAbsoluteR = true;
    OnePerson persons;
};

// Gives the study the ids inserted by SetUp and values that depend only on the indices. For k =
// 200, wart_x is 10 and wart_y is 2.202, and with 20 readings these run from 2.2021 to 2.204.
void fillStudy(TLomira& s, Ttyp_danych typ, int points, int readings) {
    s.typ_danych = typ;
    s.Setile_powt(readings);
    s.Setile(points);
    s.id_substan = 1;
    s.id_metody = 1;
    s.id_osoby = 1;
    s.uwagi = {QStringLiteral("Próbka kontrolna, odczyt po 30 min")};
    for (int k = 1; k <= points; ++k) {
        T1Pomiar& p = s.Punkt(k);
        p.wart_x = 0.05 * k;
        p.wart_y = 0.011 * k + 0.002;
        p.nr_proby = QStringLiteral("P-%1").arg(k);
        for (int r = 1; r <= readings; ++r)
            p.odczyty.at(static_cast<std::size_t>(r)) = p.wart_y + 0.0001 * r;
    }
}

// Throws on failure, so that a write which did not happen is not counted as a fast one.
void write(TLomira& s, int id) {
    if (!s.Zapis_bad(id))
        throw std::runtime_error("the study was not written");
}

BENCHMARK_DEFINE_F(StudyDatabase, WriteNewCurve200x20)(benchmark::State& state) {
    auto s = study();
    fillStudy(*s, cLomira, 200, 20);
    // Counting from 1 is possible in each run because SetUp has just made a new database. A new id
    // each time keeps this a first write, not a rewrite.
    int id = 0;
    for (auto _ : state)
        write(*s, ++id);
    // One study, 200 points and 4,000 readings: 4,201 rows for each write.
    state.counters["rows"] = 1 + 200 + 200 * 20;
}
BENCHMARK_REGISTER_F(StudyDatabase, WriteNewCurve200x20)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(StudyDatabase, RewriteCurve200x20)(benchmark::State& state) {
    auto s = study();
    fillStudy(*s, cLomira, 200, 20);
    write(*s, 1);
    for (auto _ : state) {
        // One reading of the 4,000 moves a little further on each run, so the study written always
        // differs from the stored one, as after a small edit.
        s->Punkt(7).odczyty.at(3) += 0.001;
        write(*s, 1);
    }
}
BENCHMARK_REGISTER_F(StudyDatabase, RewriteCurve200x20)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(StudyDatabase, ReadCurve200x20)(benchmark::State& state) {
    auto s = study();
    fillStudy(*s, cLomira, 200, 20);
    write(*s, 1);
    // Read into an object of its own, so the values do not come from the one that fillStudy
    // filled.
    auto read = study();
    for (auto _ : state)
        benchmark::DoNotOptimize(read->Odczyt_bad(1));
}
BENCHMARK_REGISTER_F(StudyDatabase, ReadCurve200x20)->Unit(benchmark::kMillisecond);

// The whole cycle of one edit: write, read back, write again.
BENCHMARK_DEFINE_F(StudyDatabase, WriteReadRewriteCurve200x20)(benchmark::State& state) {
    auto s = study();
    fillStudy(*s, cLomira, 200, 20);
    auto read = study();
    int id = 0;
    for (auto _ : state) {
        write(*s, ++id);
        read->Odczyt_bad(id);
        // Writes back from the object just read, under the same id, so this second write replaces
        // the study stored two lines above.
        write(*read, id);
    }
}
BENCHMARK_REGISTER_F(StudyDatabase, WriteReadRewriteCurve200x20)->Unit(benchmark::kMillisecond);

// 1,000 mean cards of 25 points, read one after another as a browser would open them.
BENCHMARK_DEFINE_F(StudyDatabase, Read1000Cards)(benchmark::State& state) {
    auto s = study();
    fillStudy(*s, cShewhart, 25, 1);
    // The same card is stored under 1,000 ids before the timing starts; only the reading below is
    // measured.
    for (int id = 1; id <= 1000; ++id)
        write(*s, id);
    auto read = study();
    for (auto _ : state) {
        // One iteration covers the full thousand, so the time shown is for 1,000 reads and has to
        // be divided for a single card.
        for (int id = 1; id <= 1000; ++id)
            benchmark::DoNotOptimize(read->Odczyt_bad(id));
    }
}
BENCHMARK_REGISTER_F(StudyDatabase, Read1000Cards)->Unit(benchmark::kMillisecond);

} // namespace

// Storing and reading studies measures no text, so the core application is enough here.
int main(int argc, char** argv) {
    return lomira::bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
