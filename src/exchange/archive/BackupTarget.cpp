/*
 * Works out where an archive could go: into a given folder, onto a USB volume, or under a name
 * carrying a date. The name functions only compute text and touch no file, while the volume search
 * reads the mount table and the links of the kernel's device tree. A chosen volume is treated like
 * any other folder, so both kinds of target get their file name the same way.
 */
#include "exchange/archive/BackupTarget.h"

#include "exchange/archive/BackupSettings.h"
#include "exchange/archive/CheckedBackup.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>

namespace lomira {

namespace {

QString fileNameOf(const QString& path) {
    // Both kinds of slash count, since the path may belong to a server on another system:
    // "C:\dane\baza.fdb" gives "baza.fdb". Without a slash the index is -1 and the whole text is
    // kept.
    const qsizetype slash =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

QString PublicFolderArchive(const QString& publicFolder, const QString& database) {
    return QDir(publicFolder).filePath(
        WithExtension(fileNameOf(WithoutQuotes(database)), QStringLiteral(".fbk")));
}

QString DateForFileName(const QDate& day) {
    // A short date such as "5/1/24" becomes "5-1-24"; its slashes would otherwise be taken for
    // folders.
    return QLocale().toString(day, QLocale::ShortFormat)
        .replace(QRegularExpression(QStringLiteral("[/\\\\:]")), QStringLiteral("-"));
}

QString WithDateInName(const QString& archive, const QString& dateText) {
    if (archive.contains(dateText))
        return archive;
    const qsizetype dot = archive.lastIndexOf(QLatin1Char('.'));
    const qsizetype separator = qMax(qMax(archive.lastIndexOf(QLatin1Char('/')),
                                          archive.lastIndexOf(QLatin1Char('\\'))),
                                     archive.lastIndexOf(QLatin1Char(':')));
    // With no dot in the file name itself the date goes to the end: "/a.b/kopia" has its last dot
    // at 2 and its last separator at 4. For "/a/kopia.fbk" the date lands before ".fbk".
    if (dot <= separator)
        return archive + dateText;
    return archive.left(dot) + dateText + archive.mid(dot);
}

bool IsUsbBlockDevice(const QString& device, const QString& sysBlockFolder) {
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return false;
    // The link leads through the controller the disk hangs on, e.g.
    // ".../usb2/2-1/2-1:1.0/host6/.../block/sdb/sdb1".
    const QString target = QFileInfo(QDir(sysBlockFolder).filePath(name)).canonicalFilePath();
    return target.contains(QStringLiteral("/usb"));
}

QList<RemovableVolume> UsbVolumes() {
    QList<RemovableVolume> found;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Read-only volumes are passed over along with unready ones, as an archive could not be
        // written there.
        if (!volume.isValid() || !volume.isReady() || volume.isReadOnly())
            continue;
        if (IsUsbBlockDevice(QString::fromLocal8Bit(volume.device()),
                             QStringLiteral("/sys/class/block")))
            found.append({volume.rootPath(), volume.displayName()});
    }
    return found;
}

QString ArchiveOnVolume(const RemovableVolume& volume, const QString& database) {
    return PublicFolderArchive(volume.rootPath, database);
}

} // namespace lomira
