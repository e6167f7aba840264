// Makes the database file the program is supplied with:
//   lomira-makedb PATH
#include "base/CommandLine.h"
#include "db/DatabaseMaker.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage =
        QStringLiteral("Użycie: lomira-makedb ŚCIEŻKA_PLIKU_BAZY\n"
                       "Tworzy nowy plik bazy danych programu.\n"
                       "Ścieżka host/port:ścieżka tworzy bazę na serwerze Firebird jako\n"
                       "użytkownik ISC_USER (domyślnie SYSDBA) z hasłem ISC_PASSWORD.\n");
    if (const auto code = lomira::AnswerHelpOrUnknownOption(words, usage, out, err))
        return *code;
    if (words.size() != 1) {
        err << usage;
        return 2;
    }
    // The server's administrator comes from the variables the engine's own tools read,
    // so no password stands on the command line for every user to see.
    const lomira::Status made = lomira::makeDatabase(
        words.at(0), qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")),
        qEnvironmentVariable("ISC_PASSWORD"));
    if (!made) {
        err << made.error() << '\n';
        return 1;
    }
    return 0;
}
