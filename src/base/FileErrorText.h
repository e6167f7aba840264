#pragma once

#include <QFileDevice>
#include <QString>

namespace lomira {

enum class FileUse { Reading, Writing };

// Why opening, reading or writing `file` failed, in Polish (the system's own reason,
// errorString, is English). A failed open is told apart by what lies on the disk: a missing
// file or folder, a folder in place of the file, a file or folder without access.
QString FileErrorText(const QFileDevice& file, FileUse use);

} // namespace lomira
