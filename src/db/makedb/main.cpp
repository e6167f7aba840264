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
    const QString usage = QStringLiteral("Użycie: lomira-makedb ŚCIEŻKA_PLIKU_BAZY\n"
                                         "Tworzy nowy plik bazy danych programu.\n");
    if (const auto code = lomira::AnswerHelpOrUnknownOption(words, usage, out, err))
        return *code;
    if (words.size() != 1) {
        err << usage;
        return 2;
    }
    const lomira::Status made = lomira::makeDatabase(words.at(0));
    if (!made) {
        err << made.error() << '\n';
        return 1;
    }
    return 0;
}
