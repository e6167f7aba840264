/*
 * Composes the subject and the argument list of a message and starts xdg-email with them. The
 * helper runs detached, so success means only that it was launched, not that a message was sent.
 */
#include "exchange/archive/ArchiveMail.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace lomira {

QString ArchiveMailSubject(const QString& applicationTitle, const QDate& day) {
    return QStringLiteral("Archiwum programu ") + QString(applicationTitle).remove(QLatin1Char('"')) +
           QStringLiteral("  ") + day.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList ArchiveMailArguments(const QString& address, const QString& subject,
                                 const QString& archive) {
    // The path is made absolute because the mail program need not share this process's working
    // folder. The address stands last, as the one argument that belongs to no option.
    return {QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
            QStringLiteral("--attach"), QFileInfo(archive).absoluteFilePath(), address};
}

Status SendArchiveByMail(const QString& address, const QString& subject, const QString& archive) {
    if (!QFileInfo::exists(archive))
        return Status::failure(QStringLiteral("Nie znaleziono pliku ") + archive);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return Status::failure(
            QStringLiteral("Nie znaleziono programu xdg-email (pakiet xdg-utils)."));
    if (!QProcess::startDetached(program, ArchiveMailArguments(address, subject, archive)))
        return Status::failure(QStringLiteral("Błąd - nie udało się wysłać pliku"));
    return success();
}

} // namespace lomira
