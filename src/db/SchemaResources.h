#pragma once

#include <QString>

namespace lomira {

// Definitions the program carries with it; each serves both the database maker
// and the upgrade, so a new file and an upgraded one end up alike.
namespace schema {
inline const QString kTworzBadania = QStringLiteral(":/db/tworz_badania.sql");
inline const QString kTworzWzorce = QStringLiteral(":/db/tworz_wzorce.sql");
inline const QString kTworzGrupy = QStringLiteral(":/db/tworz_grupy.sql");
inline const QString kTworzSkladnGrup = QStringLiteral(":/db/tworz_skladn_grup.sql");
inline const QString kTriggerBadania = QStringLiteral(":/db/trg_bd_badania.sql");
inline const QString kTriggerWskazniki = QStringLiteral(":/db/trg_bd_wskazniki.sql");
inline const QString kTriggerGrupy = QStringLiteral(":/db/trg_bd_grupy.sql");
inline const QString kBase = QStringLiteral(":/db/schema_base.sql");
inline const QString kTables = QStringLiteral(":/db/schema_tables.sql");
} // namespace schema

// The text of a resource; the resources are compiled in, so reading cannot fail.
QString resourceText(const QString& path);

} // namespace lomira
