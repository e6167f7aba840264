/*
 * Turns the command's arguments into one backup request, has it carried out and reports the
 * outcome. The checks come in a fixed order: arguments, settings and archive name first, answered
 * as bad input, then the database file and the right to copy it, answered as a failed run. Only
 * after them is the archive made. The permission check opens its own connection and may read
 * standard input, so it has to stay ahead of the backup. The date of the backup is recorded only
 * once a checked archive exists.
 */
#include "app/cli/ArchiwumCommand.h"

#include "app/cli/CliArguments.h"
#include "app/cli/CliDatabase.h"
#include "base/AppFolders.h"
#include "base/ConsolePrompt.h"
#include "base/IniFile.h"
#include "db/DatabaseError.h"
#include "db/DatabaseSettings.h"
#include "db/TDataM.h"
#include "db/persons/AdministratorCheck.h"
#include "db/persons/PersonsStore.h"
#include "exchange/archive/BackupSettings.h"
#include "exchange/archive/CheckedBackup.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

namespace {

// While the lab requires a login, only an administrator may take the database
// away: the login and the password come on standard input, never as arguments.
Status administratorAllowed(const DatabaseSettings& settings, const IniFile& locationFile,
                            CliContext& context) {
    // The data module is local, so it is gone again before the backup starts. It is used only to
    // read the persons and the security options.
    ConsolePrompt prompt(context.err);
    TDataM dataModule(prompt, QString());
    if (const Status connected = dataModule.connectTo(settings); !connected)
        return connected;
    TListaOsob persons;
    // An error while reading the list becomes a failure, never a permission: if it cannot be
    // learned whether a login is required, no archive is made.
    try {
        PersonsStore store(dataModule);
        persons.setPersons(store.loadPersons());
        persons.setOptions(store.readSecurityOptions());
    } catch (const DatabaseError& error) {
        return Status::failure(
            QStringLiteral("Nie można odczytać listy osób z bazy:\n%1").arg(error.message()));
    }
    // Standard input is left untouched in this case, so a script working on a database without
    // logins need not supply the two lines.
    if (!persons.loginRequired())
        return success();
    // The order is part of the command's contract: first the name, then the password. At the end
    // of the input readLine gives a null string, and the check below receives it like any other
    // entry.
    const QString login = context.in.readLine();
    const QString password = context.in.readLine();
    // Besides the persons from the database, the check is given the accounts read from the
    // location file.
    return CheckAdministratorLogin(persons, ReadBuiltInAccounts(locationFile), login, password);
}

} // namespace

QString ArchiwumCommand::summary() const {
    return QStringLiteral("archiwum bazy danych (kopia przez serwer, sprawdzona odtworzeniem)");
}

// The options named in this text have to be kept in step with those that run passes to the parser.
QString ArchiwumCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli archiwum --baza PLIK_BAZY [--json] WYJSCIE.fbk\n\n"
        "Zapisuje kopię bazy danych w pliku archiwum przez usługę serwera Firebird; baza\n"
        "może być w tym czasie otwarta w programie. Archiwum jest sprawdzane: odtwarza się\n"
        "z niego bazę próbną, odczytuje jej badania i usuwa ją.\n"
        "PLIK_BAZY może wskazywać bazę na serwerze (serwer:ścieżka); WYJSCIE.fbk jest wtedy\n"
        "ścieżką na serwerze. Hasło administratora serwera pochodzi z pliku lokalizacji\n"
        "bazy danych (klucz ADMINISTRATOR_PASSWORD w sekcji [USER]).\n"
        "Gdy baza wymaga logowania, archiwizować może tylko administrator: jego nazwę\n"
        "i hasło podaje się w dwóch wierszach standardowego wejścia.\n"
        "Po udanej archiwizacji jej data trafia do ustawień użytkownika (sekcja [BACKUP]).\n"
        "  --json   wynik jako obiekt JSON: archiwum, baza, badania\n"
        "Kod wyjścia 1, gdy archiwum nie powstało lub nie daje się z niego odtworzyć bazy.\n");
}

int ArchiwumCommand::run(const QStringList& args, CliContext& context) {
    const auto parsed =
        CliArguments::parse(args, {QStringLiteral("--json")}, {QStringLiteral("--baza")});
    if (!parsed)
        return badInput(context, parsed.error());
    const std::optional<QString> baza = parsed->value(QStringLiteral("--baza"));
    // An option given with nothing but blanks counts as missing, so an empty path never reaches
    // the settings.
    if (!baza || baza->trimmed().isEmpty())
        return badInput(context, QStringLiteral("Brak opcji --baza PLIK_BAZY"));
    if (parsed->positional().size() != 1)
        return badInput(context, QStringLiteral("Podaj jeden plik archiwum WYJSCIE.fbk"));

    const AppFolders folders = AppFolders::forThisProcess();
    const IniFile locationFile(folders.DatabaseLocationFile());
    const Result<DatabaseSettings> location = ReadDatabaseSettings(locationFile, *baza);
    if (!location)
        return badInput(context, location.error());
    // A copy that can be changed for this command. The path comes from --baza with its quotes
    // removed, and the administrator account is switched on before the request below takes the
    // user name and password from these settings.
    DatabaseSettings settings = *location;
    settings.path = WithoutQuotes(*baza);
    settings.useAdministratorAccount = true;

    const BackupRequest request{settings.path,
                                parsed->positional().front(),
                                {settings.userName(), settings.userPassword()}};
    // Checked before anything connects, so an unsuitable archive name is answered as bad input and
    // no login is asked for.
    if (const Status named = CheckArchiveName(request); !named)
        return badInput(context, named.error());
    if (const Status exists = CliDatabase::localFileExists(settings.path); !exists) {
        context.err << exists.error() << '\n';
        return kExitFailed;
    }
    // The last gate before the archive is written; a refusal ends the command with nothing made.
    if (const Status allowed = administratorAllowed(settings, locationFile, context); !allowed) {
        context.err << allowed.error() << '\n';
        return kExitFailed;
    }
    const Result<BackupReport> made = MakeCheckedBackup(request);
    if (!made) {
        context.err << made.error() << '\n';
        return kExitFailed;
    }
    // Reached only after a successful backup. A failure to record the date is kept for a message
    // at the end, because the archive itself is already there.
    IniFile userSettings(folders.UserSettingsFile());
    const bool recorded = WriteConfirmedBackup(userSettings, made->archive, made->source,
                                               QDateTime::currentDateTime());
    if (parsed->has(QStringLiteral("--json"))) {
        const QJsonObject json{{QStringLiteral("archiwum"), made->archive},
                               {QStringLiteral("baza"), made->source},
                               {QStringLiteral("badania"), made->restoredStudies}};
        context.out << QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
    } else {
        context.out << QStringLiteral("Archiwum bazy %1 zapisano w pliku %2.\n"
                                      "Sprawdzono odtworzenie: %3 badań.\n")
                           .arg(made->source, made->archive)
                           .arg(made->restoredStudies);
    }
    // Both notices below go to the error stream, which keeps the JSON on standard output readable
    // by a program. Neither changes the exit code: the archive was made and restored.
    if (!made->leftover.isEmpty())
        context.err << made->leftover << '\n';
    if (!recorded)
        context.err << QStringLiteral("Nie można zapisać daty archiwizacji w pliku %1\n")
                           .arg(userSettings.path());
    return kExitOk;
}

} // namespace lomira::cli
