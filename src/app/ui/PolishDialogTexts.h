/*
 * Gives the prompt its Polish window titles and button labels as inline constants, so that each
 * wording stands in one place and the including sources share one object for it.
 */
#pragma once

#include <QString>

namespace lomira::dialog_texts {

// Captions and button texts of the standard dialogs, in place of the platform's own.
inline const QString kWarning = QStringLiteral("Ostrzeżenie");
inline const QString kError = QStringLiteral("Błąd");
inline const QString kInformation = QStringLiteral("Informacja");
inline const QString kConfirmation = QStringLiteral("Pytanie");
// In a button text the "&" marks the letter that works with Alt, so "Pr&zerwij" answers to Alt+Z.
inline const QString kYes = QStringLiteral("&Tak");
inline const QString kNo = QStringLiteral("&Nie");
inline const QString kOk = QStringLiteral("&OK");
inline const QString kCancel = QStringLiteral("&Anuluj");
inline const QString kHelp = QStringLiteral("&Pomoc");
inline const QString kAbort = QStringLiteral("Pr&zerwij");
inline const QString kRetry = QStringLiteral("Powtó&rz");
inline const QString kIgnore = QStringLiteral("&Ignoruj");
inline const QString kYesToAll = QStringLiteral("&Tak wszyst.");
inline const QString kNoToAll = QStringLiteral("N&ie wszyst.");

} // namespace lomira::dialog_texts
