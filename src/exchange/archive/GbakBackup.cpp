/*
 * Finds the gbak program, runs it as a child process, or writes the same command out as a shell
 * script. A direct run passes the arguments as a list and needs no quoting, whereas the script has
 * to quote each value for the shell. The two also differ in the password: a run hands it over in
 * the environment, and a script leaves gbak to ask for it.
 */
#include "exchange/archive/GbakBackup.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace lomira {

namespace {

// Where Firebird's packages put their programs when not on the search path.
const QStringList kFirebirdFolders = {QStringLiteral("/usr/lib/firebird/3.0/bin"),
                                      QStringLiteral("/opt/firebird/bin")};

QString shellQuoted(const QString& text) {
    // Inside single quotes the shell expands nothing, and only the quote itself needs care: it is
    // closed, written escaped and opened again, so it's becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(text).replace(QStringLiteral("'"), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

} // namespace

bool IsGbakProgram(const QString& path) {
    const QFileInfo info(path);
    // The letter case of the name is ignored, but the path must also be an existing file that this
    // user may execute.
    return info.fileName().compare(QStringLiteral("gbak"), Qt::CaseInsensitive) == 0 &&
           info.isFile() && info.isExecutable();
}

QString FindGbak(const QString& stored) {
    // The stored path wins over a search, so a program chosen earlier stays in use as long as it
    // still passes the check. An empty result means that no place had it.
    if (IsGbakProgram(stored))
        return stored;
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("gbak"));
    if (!onPath.isEmpty())
        return onPath;
    return QStandardPaths::findExecutable(QStringLiteral("gbak"), kFirebirdFolders);
}

QStringList GbakBackupArguments(const DatabaseLocation& source, const QString& target,
                                const QString& user) {
    // Only the source carries a host. The target is a plain path, which gbak writes on the machine
    // where it runs.
    return {QStringLiteral("-b"), QStringLiteral("-user"), user, source.connectionPath(), target};
}

QString GbakScript(const QString& gbak, const DatabaseLocation& source, const QString& target,
                   const QString& user) {
    QStringList command{shellQuoted(gbak), QStringLiteral("-b"), QStringLiteral("-user"),
                        shellQuoted(user)};
    // A server checks the password, so gbak is told to read it from standard input. For a local
    // file the option is left out and the script runs without a question.
    if (!source.host.isEmpty())
        command << QStringLiteral("-fetch_password") << QStringLiteral("stdin");
    command << shellQuoted(source.connectionPath()) << shellQuoted(target);
    return QStringLiteral("#!/bin/sh\necho archiwizacja bazy danych\n") +
           command.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

Status RunGbakBackup(const QString& gbak, const DatabaseLocation& source, const QString& target,
                     const ServiceAccount& account, const ServiceProgress& progress) {
    QProcess process;
    // The variable is added to a copy of the environment and reaches the child alone. On the
    // command line the password would show in the system's process list.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_PASSWORD"), account.password);
    process.setProcessEnvironment(environment);
    // Both output channels are joined so that gbak's error messages are part of the text shown on
    // failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gbak, GbakBackupArguments(source, target, account.user));
    if (!process.waitForStarted())
        return Status::failure(
            QStringLiteral("Nie można uruchomić programu %1:\n%2").arg(gbak, process.errorString()));
    // Waiting in slices of 200 ms lets the callback run about five times a second.
    while (!process.waitForFinished(200)) {
        // waitForFinished also returns false for a process that has already ended, which can be
        // noticed while the callback handles events. Without this test the loop would then never
        // end.
        if (process.state() == QProcess::NotRunning)
            break;
        if (progress)
            progress();
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // The exit code means something only after a normal exit, so a crash is tested for first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Status::failure(QStringLiteral("Archiwizacja programem gbak nie powiodła się.\n") +
                               output);
    return success();
}

} // namespace lomira
