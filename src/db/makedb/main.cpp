// Makes the database file the program is supplied with, and on a server the laboratory's
// own database user:
//   lomira-makedb [--uzytkownik NAZWA [--tylko-uzytkownik]] PATH
//   lomira-makedb --domyslna PROGRAM
#include "base/AppFolders.h"
#include "base/CommandLine.h"
#include "base/HiddenLine.h"
#include "db/DatabaseMaker.h"
#include "db/DatabaseUser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

namespace {

const QString kUserOption = QStringLiteral("--uzytkownik");
const QString kUserOnlyOption = QStringLiteral("--tylko-uzytkownik");
const QString kDefaultOption = QStringLiteral("--domyslna");
const char* const kUserPasswordVariable = "LOMIRA_HASLO_UZYTKOWNIKA";

const QString kUsage = QStringLiteral(
    "Użycie: lomira-makedb [--uzytkownik NAZWA [--tylko-uzytkownik]] ŚCIEŻKA_PLIKU_BAZY\n"
    "        lomira-makedb --domyslna PROGRAM\n"
    "Tworzy nowy plik bazy danych programu.\n"
    "Ścieżka host/port:ścieżka tworzy bazę na serwerze Firebird jako\n"
    "użytkownik ISC_USER (domyślnie SYSDBA) z hasłem ISC_PASSWORD.\n"
    "  --uzytkownik NAZWA   tworzy też na serwerze użytkownika bazy NAZWA z prawami\n"
    "                       tylko do tabel i generatorów programu (albo nadaje\n"
    "                       istniejącemu nowe hasło); hasło podaje zmienna\n"
    "                       LOMIRA_HASLO_UZYTKOWNIKA albo pierwszy wiersz\n"
    "                       standardowego wejścia\n"
    "  --tylko-uzytkownik   tylko użytkownik, w bazie, która już istnieje\n"
    "  --domyslna PROGRAM   tworzy domyślną bazę programu PROGRAM dla bieżącego\n"
    "                       użytkownika, gdy jej brak, a plik lokalizacji bazy nie\n"
    "                       wskazuje innej\n");

struct Request {
    std::optional<QString> user;
    bool userOnly = false;
    std::optional<QString> defaultFor;
};

// Takes the options out of `words`; what is left is checked as positional words.
std::optional<Request> takeOptions(QStringList& words) {
    Request request;
    for (qsizetype i = 0; i < words.size();) {
        if ((words[i] == kUserOption || words[i] == kDefaultOption) && i + 1 < words.size()) {
            (words[i] == kUserOption ? request.user : request.defaultFor) = words[i + 1];
            words.remove(i, 2);
        } else if (words[i] == kUserOnlyOption) {
            request.userOnly = true;
            words.remove(i);
        } else {
            ++i;
        }
    }
    const bool valid = request.defaultFor
                           ? !request.user && !request.userOnly && words.isEmpty()
                           : (request.user || !request.userOnly) && words.size() == 1;
    return valid ? std::optional(request) : std::nullopt;
}

// The user's password comes from the environment or the standard input, never from the
// command line, where every user of the computer sees it.
QString userPassword(const QString& user, QTextStream& err) {
    if (qEnvironmentVariableIsSet(kUserPasswordVariable))
        return qEnvironmentVariable(kUserPasswordVariable);
    return lomira::ReadHiddenLine(QStringLiteral("Hasło użytkownika bazy %1: ").arg(user), err);
}

// The folders the program at `program` has when the user running this starts it.
lomira::AppFolders foldersOf(const QString& program) {
    const QFileInfo info(program);
    return lomira::AppFolders(
        info.absolutePath(), info.fileName(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

int makeDefault(const QString& program, QTextStream& out, QTextStream& err) {
    const lomira::Result<QString> made = lomira::MakeMissingDefaultDatabase(foldersOf(program));
    if (!made) {
        err << made.error() << '\n';
        return 1;
    }
    if (!made->isEmpty())
        out << QStringLiteral("Utworzono bazę danych: %1\n").arg(*made);
    return 0;
}

int makeFileAndUser(const Request& request, const QString& path, QTextStream& err) {
    // The server's administrator comes from the variables the engine's own tools read,
    // so no password stands on the command line for every user to see.
    const lomira::DatabaseAccount administrator{
        qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")),
        qEnvironmentVariable("ISC_PASSWORD")};
    std::optional<lomira::DatabaseAccount> user;
    if (request.user) {
        user = lomira::DatabaseAccount{*request.user, userPassword(*request.user, err)};
        if (const lomira::Status usable = lomira::CheckDatabaseUser(path, *user); !usable) {
            err << usable.error() << '\n';
            return 2;
        }
    }
    if (!request.userOnly) {
        if (const lomira::Status made =
                lomira::makeDatabase(path, administrator.name, administrator.password);
            !made) {
            err << made.error() << '\n';
            return 1;
        }
    }
    if (user) {
        if (const lomira::Status made = lomira::makeDatabaseUser(path, administrator, *user);
            !made) {
            err << made.error() << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList words = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<Request> request = takeOptions(words);
    if (const auto code = lomira::AnswerHelpOrUnknownOption(words, kUsage, out, err))
        return *code;
    if (!request) {
        err << kUsage;
        return 2;
    }
    if (request->defaultFor)
        return makeDefault(*request->defaultFor, out, err);
    return makeFileAndUser(*request, words.at(0), err);
}
