/*
 * Reads a whole input into one string, taking all of standard input for "-" and decoding a file as
 * UTF-8, with a failed open turned into an error.
 */
#include "app/cli/InputText.h"

#include "base/FileErrorText.h"

#include <QFile>

namespace lomira::cli {

Result<QString> ReadInputText(const QString& path, QTextStream& standardInput) {
    if (path == QLatin1String("-"))
        return standardInput.readAll();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Result<QString>::failure(QStringLiteral("Nie można otworzyć pliku %1: %2")
                                            .arg(path, FileErrorText(file, FileUse::Reading)));
    return QString::fromUtf8(file.readAll());
}

} // namespace lomira::cli
