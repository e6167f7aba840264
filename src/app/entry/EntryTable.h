#pragma once

#include "base/Result.h"
#include "app/entry/EntryColumns.h"

#include <QStringList>
#include <vector>

namespace lomira {

// The cells of the data entry grid, one text list a row, column 0 the row number.
using EntryRows = std::vector<QStringList>;

struct EntryAnalyst {
    int id = 0;
    QString name;
};

struct EntryFormat {
    QChar decimalSeparator = QLatin1Char(',');
    QString dateFormat = QStringLiteral("dd.MM.yyyy");
    // The persons an "Analityk" cell may name.
    std::vector<EntryAnalyst> analysts;
};

// What an "Analityk" cell offers: "-" (nobody) and the persons.
QStringList AnalystChoices(const EntryFormat& format);

// The grid of 200 rows filled with the study's points; readings the study does
// not hold are blank.
EntryRows EntryRowsOf(const TLomiraV& study, const std::vector<EntryColumn>& columns,
                      const EntryFormat& format);

// The grid in a new layout: a column that holds what a shown column held keeps
// the shown texts (what the user typed), every other column shows what the
// study holds, blank where it holds nothing.
EntryRows RelayoutEntryRows(const TLomiraV& study, const std::vector<EntryColumn>& shownColumns,
                            const EntryRows& shown, const std::vector<EntryColumn>& columns,
                            const EntryFormat& format);

// A cell has data when its trimmed text holds a digit.
bool HasData(const QString& text);
// The last row (1..200) whose first or second data column has data; 0 when none.
int CountMeasurements(const EntryRows& rows);

// Writes rows 1..count of the grid into the study's points: the count and the
// repeats, then every column by its field. Refuses, naming the rows and columns,
// when a number cell inside the data is empty or unreadable or a date cannot be
// read; the study is then unchanged.
Status WriteEntryRows(TLomiraV& study, const std::vector<EntryColumn>& columns,
                      const EntryRows& rows, int count, int repeats, const EntryFormat& format);

// "Kopiuj wszystko": the header row and the rows up to the last one with a
// filled cell, CR in cells turned to blanks, each cell followed by a Tab and
// each row ended by CR.
QString EntryCopyAllText(const std::vector<EntryColumn>& columns, const EntryRows& rows);
// The number of grid rows that copying and exporting take (header excluded).
int LastFilledRow(const EntryRows& rows);

} // namespace lomira
