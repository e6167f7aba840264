// Makes the database file the program is supplied with:
//   lomira-makedb PATH
#include "db/DatabaseMaker.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "Użycie: lomira-makedb ŚCIEŻKA_PLIKU_BAZY\n";
        return 2;
    }
    const lomira::Status made = lomira::makeDatabase(arguments.at(1));
    if (!made) {
        err << made.error() << '\n';
        return 1;
    }
    return 0;
}
