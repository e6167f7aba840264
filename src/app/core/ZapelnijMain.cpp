// Makes a database for measuring the study list on a large laboratory:
//   lomira-zapelnij PLIK_BAZY [LICZBA_BADAŃ [LICZBA_SUBSTANCJI]]
#include "base/CommandLine.h"
#include "base/ConsolePrompt.h"
#include "db/DatabaseSettings.h"
#include "app/core/StudyFiller.h"
#include "db/DatabaseMaker.h"
#include "db/TDataM.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage =
        QStringLiteral("Użycie: lomira-zapelnij PLIK_BAZY [LICZBA_BADAŃ [LICZBA_SUBSTANCJI]]\n"
                       "Tworzy nowy plik bazy danych i zapełnia go badaniami do pomiarów.\n");
    // A value here means that the options have already settled the outcome, and it becomes the
    // exit code.
    if (const auto code = lomira::AnswerHelpOrUnknownOption(arguments.mid(1), usage, out, err))
        return *code;
    // The program name is the first argument, so a size of 2 to 4 means one to three arguments
    // from the user. A wrong number exits with 2, the failures further down with 1.
    if (arguments.size() < 2 || arguments.size() > 4) {
        err << usage;
        return 2;
    }
    const QString path = QFileInfo(arguments.at(1)).absoluteFilePath();
    // Checked before anything is made, so a database that already exists is neither replaced nor
    // filled with generated studies.
    if (QFileInfo::exists(path)) {
        err << "Plik już istnieje: " << path << '\n';
        return 1;
    }
    lomira::FillerSize size;
    // toInt gives 0 for text that is no number, so "abc", "0" and "-5" all end as 1. An omitted
    // argument keeps the default of FillerSize.
    if (arguments.size() > 2)
        size.studies = std::max(arguments.at(2).toInt(), 1);
    if (arguments.size() > 3)
        size.substances = std::max(arguments.at(3).toInt(), 1);
    if (const lomira::Status made = lomira::makeDatabase(path); !made) {
        err << made.error() << '\n';
        return 1;
    }
    lomira::ConsolePrompt prompt(err);
    lomira::TDataM dataModule(prompt, QDir::tempPath());
    lomira::DatabaseSettings settings;
    settings.path = path;
    if (const lomira::Status connected = dataModule.Testuj_polaczenie(settings); !connected) {
        err << connected.error() << '\n';
        return 1;
    }
    // Started after the database is made and connected, so the time printed covers the filling
    // alone; 2500 ms is shown as 2.5 s.
    QElapsedTimer timer;
    timer.start();
    if (const lomira::Status filled = lomira::FillStudies(dataModule, size); !filled) {
        err << filled.error() << '\n';
        return 1;
    }
    out << "Zapisano " << size.studies << " badań dla " << size.substances << " substancji w "
        << timer.elapsed() / 1000.0 << " s\n";
    return 0;
}
