#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace lomira {

// What a grid cell may hold.
enum TDataType {
    dtFloat,
    dtDate,
    dtString,
    dtFloatPositive,
    dtFloatwithPrefix,
    dtInteger,
    dtIntegerPositive,
};

// Which wording a refused cell is reported with: the program's tables end the
// text with "!" (and show the date format), the data entry window uses its own
// shorter texts.
enum class CellMessageStyle { Table, DataEntry };

// Whether a number cell may hold an arithmetic expression ("2*3,5"), which is
// replaced by its value; with fcLikeExcel it may name other cells ("B3").
enum TFormulaCalculator { fcNone, fcSimple, fcLikeExcel };

struct CellCheckSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QString dateFormat = QStringLiteral("dd.MM.yyyy");
    QChar dateSeparator = QLatin1Char('.');
    bool blankAccepted = true;
    CellMessageStyle style = CellMessageStyle::Table;
    TFormulaCalculator formulaCalculator = fcSimple;
};

// The caption of the message about a refused cell.
QString CellErrorCaption();

// Nothing when the cell's text suits its type; otherwise the message to show.
std::optional<QString> CheckCellText(const QString& text, TDataType type,
                                     const CellCheckSettings& settings);

// What a refused cell receives when the user is not asked to type it again:
// empty when blanks are accepted, else "0", today's date or "#".
QString DefaultCellText(TDataType type, const CellCheckSettings& settings);

} // namespace lomira
