#pragma once

#include "db/SqlStatement.h"

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

namespace lomira {

class ColumnsByName;
class TLomiraV;
class TLomiraVD;

// The card summary columns of a study row (mean and deviation, and those of the
// upper range of an analytical-range card), already rounded for storage.
struct CardSummary {
    double srednia = 0;
    double odchyl = 0;
    double srednia_g = 0;
    double odchyl_g = 0;
};

// What the row of a study takes from outside the study record.
struct BadaniaWrite {
    int aid = 0;
    int ilePorownKart = 0;   // the count before a lone first comparison study raises it
    bool kppBezwzgl = false; // the program-wide "ABS(R%)" option of repeated-samples cards
    CardSummary summary;
    QDateTime now; // DATA_WPROW
    int zapis = 0; // DT_ZAPISU, the version of the row this write leaves
};

// The columns of BADANIA that a study write sets, in their order.
const QStringList& BadaniaColumns();
// Insert or update of the study row with every column of BadaniaColumns.
SqlStatement BadaniaStatement(const TLomiraVD& study, const BadaniaWrite& write);

// What the study row holds besides the record's own fields.
struct BadaniaRead {
    std::vector<int> porownania; // ids of the comparison studies, in order
    bool kppBezwzgl = false;
    std::optional<int> zapis; // DT_ZAPISU; none when the row carries no write time
};
// Reads the current row of a "SELECT * FROM BADANIA" into the study.
BadaniaRead ReadBadaniaRow(const ColumnsByName& col, TLomiraV& study);

// "UPDATE OR INSERT INTO table (columns) VALUES (:columns) MATCHING (keys)": one
// statement that updates the row with the keys or inserts it, so rows are written
// without looking them up first.
QString UpsertText(const QString& table, const QStringList& columns, const QStringList& keys);

} // namespace lomira
