/*
 * Writes the lines through a text stream into a QSaveFile, which replaces the target only on
 * commit.
 */
#include "base/TextLinesFile.h"

#include "base/FileErrorText.h"

#include <QSaveFile>
#include <QTextStream>

namespace lomira {

Status SaveTextLines(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        QTextStream out(&file);
        for (const QString& line : lines)
            out << line << '\n';
        // The stream buffers its text: without this flush a late write error would escape the
        // status test that guards commit.
        out.flush();
        written = out.status() == QTextStream::Ok && file.commit();
    }
    if (!written)
        return Status::failure(QStringLiteral("Nie można zapisać pliku %1:\n%2")
                                   .arg(path, FileErrorText(file, FileUse::Writing)));
    return success();
}

} // namespace lomira
