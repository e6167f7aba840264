#pragma once

#include <QJsonObject>
#include <QString>

namespace lomira::test {

// The first sheet of a workbook as openpyxl reads it: "cells" maps each cell that
// holds a value ("A1") to its type ("s" text, "n" number), value and wrap flag;
// "widths" gives the column widths in characters and "heights" the set row
// heights in points. Fails the calling test when the workbook cannot be read.
QJsonObject DescribeXlsxSheet(const QString& path);

} // namespace lomira::test
