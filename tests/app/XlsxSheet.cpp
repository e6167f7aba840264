#include "XlsxSheet.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace lomira::test {

namespace {

// The first sheet of a workbook as openpyxl reads it: every cell that holds a
// value with its type ("s" text, "n" number), value and wrap flag, the column
// widths in characters and the set row heights in points.
constexpr const char* kDescribeSheet = R"py(import json, sys
try:
    import openpyxl
    from openpyxl.utils import get_column_letter
except ImportError:
    sys.exit("openpyxl is not installed: install python3-openpyxl (scripts/install-deps.sh)")
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = {c.coordinate: {"type": c.data_type, "value": c.value, "wrap": bool(c.alignment.wrap_text)}
         for row in sheet.iter_rows() for c in row if c.value is not None}
widths = {get_column_letter(i): d.width for d in sheet.column_dimensions.values()
          if d.min is not None for i in range(d.min, d.max + 1)}
heights = {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None}
print(json.dumps({"cells": cells, "widths": widths, "heights": heights}))
)py";

// python3-openpyxl is a Debian package and serves the system interpreter, which
// a python3 of the user's own earlier on the PATH does not see.
QString systemPython() {
    const QString system =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    return system.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : system;
}

} // namespace

// Fails the calling test, with the reader's own message, when python3 or
// openpyxl is missing: the check must not pass by being skipped.
QJsonObject DescribeXlsxSheet(const QString& path) {
    const QString python = systemPython();
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is not installed; the workbook cannot be read back";
        return {};
    }
    QProcess reader;
    reader.start(python, {QStringLiteral("-c"), QString::fromUtf8(kDescribeSheet), path});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        ADD_FAILURE() << "reading the workbook with " << python.toStdString()
                      << " failed: " << reader.readAllStandardError().toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error);
    if (!json.isObject()) {
        ADD_FAILURE() << "unreadable description: " << error.errorString().toStdString();
        return {};
    }
    return json.object();
}

} // namespace lomira::test
