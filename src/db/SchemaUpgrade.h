#pragma once

#include "base/Result.h"
#include "db/SqlStatement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lomira {

class TDataM;

// Brings an older database file up to the structure this program uses. Every
// step tests before it changes anything and one-time actions are recorded in
// AKCJE, so running it on an up-to-date file changes nothing.
class SchemaUpgrade {
public:
    explicit SchemaUpgrade(TDataM& dataModule);

    // Steps 1-3 stop the upgrade on failure (their change is rolled back);
    // the later steps tell the user and go on. When the file needs a change and
    // the connection's user may not change the structure, nothing is changed and
    // the failure says how the server administrator brings the file up to date.
    Status run();

private:
    struct Step;

    std::vector<Step> essentialSteps();
    std::vector<Step> optionalSteps();
    static bool anyNeeded(const std::vector<Step>& steps);
    // The user's name when neither the server administrator, the owner of the
    // file nor in the administrator role.
    std::optional<QString> userWithoutStructureRights();
    void runEssential(const Step& step);
    void runOptional(const Step& step);
    QString missingStudyColumns();

    void write(const std::vector<SqlStatement>& statements);
    bool actionRecorded(int code);
    bool triggerExists(const QString& name);
    std::vector<SqlStatement> replaceTrigger(const QString& name, const QString& resource,
                                             int actionCode, const QString& description);
    QStringList studyColumnNames();
    // OBLICZ1.ODCZYT of an older edition may be a floating column.
    bool readingsAreFloating();
    std::vector<SqlStatement> readingTypeChange();

    TDataM& m_dataModule;
};

// One line of the BADANIA definition reduced to the form the upgrade compares:
// first comment removed, tabs to spaces, no ";", trimmed, one trailing ","
// dropped, upper case.
QString normaliseDefinitionLine(const QString& line);
// The column definitions (normalised) of a CREATE TABLE text, in order.
QStringList columnDefinitions(const QString& createTableText);
// "ALTER TABLE BADANIA " with one "add  " line per missing column; empty when
// nothing is missing. Existing names are compared without regard to case.
QString missingColumnsStatement(const QString& createTableText, const QStringList& existingNames);

} // namespace lomira
