/*
 * Turns the error state of a Qt file into a Polish reason. Most codes map to a fixed text, but a
 * failed open is explained by looking at the disk afterwards, so the answer reflects the state at
 * the time of the call and not at the moment of failure.
 */
#include "base/FileErrorText.h"

#include <QDir>
#include <QFileInfo>

namespace lomira {

namespace {

QString openFailure(const QFileDevice& file, FileUse use) {
    const QFileInfo info(file.fileName());
    // Tested first because exists() is true for a folder too.
    if (info.isDir())
        return QStringLiteral("to jest folder, nie plik");
    if (use == FileUse::Reading)
        return info.exists() ? QStringLiteral("brak dostępu do pliku")
                             : QStringLiteral("plik nie istnieje");
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    // Has to precede the last return, which would otherwise blame access rights in a folder that
    // is not there.
    if (!QFileInfo::exists(info.absolutePath()))
        return QStringLiteral("folder %1 nie istnieje").arg(folder);
    if (info.exists() && !info.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    // Reached for a new file in an existing folder, or for an existing file that looks writable.
    return QStringLiteral("brak prawa zapisu w folderze %1").arg(folder);
}

} // namespace

QString FileErrorText(const QFileDevice& file, FileUse use) {
    switch (file.error()) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return openFailure(file, use);
    case QFileDevice::ReadError:
        return QStringLiteral("błąd odczytu");
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        return QStringLiteral("błąd zapisu (być może brak miejsca na dysku)");
    case QFileDevice::ResourceError:
        return QStringLiteral("brak zasobów systemu (np. miejsca na dysku)");
    case QFileDevice::AbortError:
        return QStringLiteral("zapis przerwany");
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return QStringLiteral("nie można zastąpić istniejącego pliku");
    // Listed without a default label, so a compiler can warn when an enumerator is not handled.
    case QFileDevice::FatalError:
    case QFileDevice::PositionError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("nieznany błąd pliku");
}

} // namespace lomira
