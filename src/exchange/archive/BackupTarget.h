#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace lomira {

// "Wstaw folder publiczny": the database's file name with ".fbk" in the
// user's public folder.
QString PublicFolderArchive(const QString& publicFolder, const QString& database);

// Today's date as the name part: the locale's short date with "/", "\" and
// ":" turned into "-".
QString DateForFileName(const QDate& day);
// "Dodaj datę do nazwy pliku": the date goes before the extension, once.
QString WithDateInName(const QString& archive, const QString& dateText);

// A mounted volume on a USB drive, where an archive can be carried away.
struct RemovableVolume {
    QString rootPath;
    QString name;
};
// The volumes the system has mounted from USB storage, read from the mount
// table and the kernel's device tree.
QList<RemovableVolume> UsbVolumes();
// Whether a block device ("/dev/sdb1") hangs on a USB bus, looked up under
// `sysBlockFolder` (the kernel's "/sys/class/block").
bool IsUsbBlockDevice(const QString& device, const QString& sysBlockFolder);

// The archive on a chosen volume: its root + the database's file name + ".fbk".
QString ArchiveOnVolume(const RemovableVolume& volume, const QString& database);

} // namespace lomira
