// How long exporting a database's studies to exchange files and importing those files
// into another database take, for 10,000 studies (or the number given as the first
// argument): control cards of 30 points and curves of 10 points of 3 readings.
#include "base/ConsolePrompt.h"
#include "db/DatabaseMaker.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "exchange/StudyExchange.h"
#include "exchange/XXmlDom.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace lomira;

QTextStream errors(stderr);
// The prompt is built on errors, which must stay declared first: globals of one file are
// initialised in the order written.
ConsolePrompt prompt(errors);

// A fresh database with one substance, method and person.
std::unique_ptr<TDataM> freshDatabase(const QString& path) {
    DatabaseSettings settings;
    settings.path = path;
    settings.administratorPassword = kDefaultAdministratorPassword;
    if (const Status made = makeDatabase(path); !made)
        qFatal("%s", qPrintable(made.error()));
    auto db = std::make_unique<TDataM>(prompt, QString());
    if (const Status connected = db->connectTo(settings); !connected)
        qFatal("%s", qPrintable(connected.error()));
    // The three rows get ID 1 because fill() gives each study that id for its substance, method
    // and person, and the import passes the same three ids. The substance goes in before the
    // method, whose ID_WSK carries its ID.
    WriteTransaction write(*db);
    for (const char* sql :
         {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
          "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')",
          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (1, 'Anna', 'Kowalska')"})
        db->execute(SqlStatement(QString::fromUtf8(sql)));
    write.commit();
    return db;
}

void fill(TLomira& s, int n) {
    // Every fourth study is a curve: of 10,000 studies 2,500 are curves of 10 points with 3
    // readings and 7,500 are cards of 30 points with one.
    const bool curve = n % 4 == 0;
    // The caller reuses one object for all studies, so the previous one is cleared first.
    s.Clear();
    s.typ_danych = curve ? cLomira : cShewhart;
    s.Setile_powt(curve ? 3 : 1);
    s.Setile(curve ? 10 : 30);
    s.id_substan = 1;
    s.id_metody = 1;
    s.id_osoby = 1;
    s.uwagi = {QStringLiteral("Próbka kontrolna nr %1").arg(n)};
    for (int k = 1; k <= s.ile(); ++k) {
        T1Pomiar& p = s.Punkt(k);
        p.wart_x = 0.05 * k;
        // The n % 7 term makes neighbouring studies differ: n = 5 and k = 2 give 0.022 + 0.010 =
        // 0.032, and the first reading is 0.0321.
        p.wart_y = 0.011 * k + 0.002 * (n % 7);
        p.nr_proby = QStringLiteral("P-%1").arg(k);
        for (int r = 1; r <= s.ilepowt(); ++r)
            p.odczyty.at(static_cast<std::size_t>(r)) = p.wart_y + 0.0001 * r;
    }
}

// 2,500 ms for 1,000 studies prints as 2.5 s and 2.50 ms/study.
void report(const char* what, int count, qint64 ms) {
    std::printf("%-40s %6d studies %9.1f s %8.2f ms/study\n", what, count, ms / 1000.0,
                static_cast<double>(ms) / count);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir folder;
    TListaOsob persons;
    TDaneOsoby anna;
    anna.id = 1;
    anna.imie = QStringLiteral("Anna");
    anna.nazwisko = QStringLiteral("Kowalska");
    persons.setPersons({anna});
    const ListaOsobPersons studyPersons(persons);
    StudyEnvironment env;
    bool absoluteR = false;

    auto source = freshDatabase(folder.filePath(QStringLiteral("zrodlo.baza")));
    TLomira study(env, *source, studyPersons, absoluteR);
    QElapsedTimer timer;
    timer.start();
    for (int n = 1; n <= count; ++n) {
        fill(study, n);
        if (!study.Zapis_bad(n))
            qFatal("study %d was not stored", n);
    }
    // restart() returns the time so far and starts the next measurement at once, before the line
    // is printed.
    report("storing the studies (for comparison)", count, timer.restart());

    for (int n = 1; n <= count; ++n) {
        // Study n was stored under id n above, so the loop number serves both as id and as file
        // name.
        const Status exported = ExportStudy(
            study, n, folder.filePath(QStringLiteral("%1.xml").arg(n)), ProgramVersion());
        if (!exported)
            qFatal("%s", qPrintable(exported.error()));
    }
    report("export: read and write the file", count, timer.restart());

    auto target = freshDatabase(folder.filePath(QStringLiteral("cel.baza")));
    TLomira imported(env, *target, studyPersons, absoluteR);
    // Drops the time spent on making the target database, so that only the import is counted.
    timer.restart();
    for (int n = 1; n <= count; ++n) {
        // The document is new for each file, while the imported study object is reused.
        TXmlDDocument document;
        if (const Status loaded = document.Load(folder.filePath(QStringLiteral("%1.xml").arg(n)));
            !loaded)
            qFatal("%s", qPrintable(loaded.error()));
        const Result<int> id = ImportStudy(*target, imported, document, {1, 1, 1}, persons);
        if (!id)
            qFatal("%s", qPrintable(id.error()));
    }
    report("import: read the file and store", count, timer.elapsed());
    return 0;
}
