#pragma once

#include "base/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace lomira {

// "Archiwum programu <title>  yyyy-mm-dd".
QString ArchiveMailSubject(const QString& applicationTitle, const QDate& day);
// The arguments of xdg-email: the user's mail program opens a message to
// `address` with the archive attached, for the user to send.
QStringList ArchiveMailArguments(const QString& address, const QString& subject,
                                 const QString& archive);
// Hands the message to the user's mail program; the failure says what is missing.
Status SendArchiveByMail(const QString& address, const QString& subject, const QString& archive);

} // namespace lomira
