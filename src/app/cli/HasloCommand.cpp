/*
 * Turns one line read from the context's input into a password hash and prints the hash alone; an
 * argument or an empty line ends as bad input, and a hash that can't be made ends with
 * kExitFailed.
 */
#include "app/cli/HasloCommand.h"

#include "db/persons/PasswordHash.h"

namespace lomira::cli {

QString HasloCommand::summary() const {
    return QStringLiteral("skrót hasła konta wbudowanego (hasło czytane ze standardowego wejścia)");
}

QString HasloCommand::help() const {
    return QStringLiteral(
        "Użycie: lomira-cli haslo < plik_z_haslem\n"
        "Czyta hasło z pierwszego wiersza standardowego wejścia i wypisuje jego skrót.\n"
        "Skrót wpisuje się w pliku lokalizacji bazy danych, w sekcji [USER]:\n"
        "  ADMIN_HASLO=<skrót>   konto ADMIN\n"
        "  SERWIS_NAZWA=<nazwa>, SERWIS_HASLO=<skrót>   konto serwisowe\n"
        "Hasło nie jest nigdzie zapisywane ani wypisywane.\n");
}

int HasloCommand::run(const QStringList& args, CliContext& context) {
    // A password typed as an argument is refused, which leaves the input stream as its one way in.
    if (!args.isEmpty())
        return badInput(
            context,
            QStringLiteral("Polecenie haslo nie przyjmuje argumentów; hasło podaj na wejściu."));
    // Nothing is trimmed here, so spaces around the password count as part of it.
    const QString password = context.in.readLine();
    if (password.isEmpty())
        return badInput(
            context,
            QStringLiteral("Puste hasło: konto z pustym hasłem nie mogłoby się zalogować."));
    const QString hash = hashPassword(password);
    // hashPassword reports failure as an empty string; printing it would look like success.
    if (hash.isEmpty()) {
        context.err << QStringLiteral("Nie udało się obliczyć skrótu hasła.\n");
        return kExitFailed;
    }
    context.out << hash << '\n';
    return kExitOk;
}

} // namespace lomira::cli
