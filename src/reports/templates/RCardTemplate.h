#pragma once

#include "cards/CardOptions.h"
#include "reports/templates/TemplateFields.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace lomira {

class TLomiraV;

// The name of the user's "r" card template in the writable data folder.
extern const QString kRCardTemplateFile;

// What fills the "r" card template besides the card itself.
struct RCardSettings {
    QStringList organisationLines;
    QChar decimalSeparator = QLatin1Char(',');
    QString dateFormat = QStringLiteral("dd.MM.yyyy");
    // The folder of the user's chart settings files the document's chart is drawn with.
    QString chartSettingsFolder = QString();
};

// The fields and the table of the "r" card of a computed repeated-samples card
// (duplicates, ranges in per cent). An unknown field reads
// "błąd,nieznane pole:<name>" so that template errors show in the printout.
TemplateContent RCardContent(const TLomiraV& karta, const OpcjeKart& opcje,
                             const RCardSettings& settings);

// The template the program carries, as RTF.
QByteArray BuiltInRCardTemplate();

} // namespace lomira
