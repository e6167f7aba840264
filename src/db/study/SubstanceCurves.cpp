/*
 * Loads the calibration curves saved for one substance with a single query and copies each row
 * into a plain record.
 */
#include "db/study/SubstanceCurves.h"

#include "db/ColumnValue.h"
#include "db/ReadRows.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"

namespace lomira {

std::vector<SavedCurve> ReadSubstanceCurves(TDataM& dataModule, int substanceId) {
    // Ordering by ID after the date gives curves of the same day a fixed order.
    QSqlQuery rows = dataModule.select(
        SqlStatement(QStringLiteral("SELECT ID, DATA, SYMBOL, NAZWISKO, A, B FROM BADANIA "
                                    "WHERE (TYP = 0) AND (ID_WSK = :IDW) ORDER BY DATA, ID"))
            .bind(QStringLiteral("IDW"), substanceId));
    std::vector<SavedCurve> curves;
    ReadRows(rows, [&](const QSqlQuery& row) {
        const ColumnsByName value(row);
        // The initialiser is positional, so these values must follow the field order of
        // SavedCurve.
        curves.push_back({integerValue(value("ID")), value("DATA").toDate(),
                          textValue(value("SYMBOL")), textValue(value("NAZWISKO")),
                          numberValue(value("A")), numberValue(value("B"))});
    });
    return curves;
}

} // namespace lomira
