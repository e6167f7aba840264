// Any bytes in a settings file must be read without harm: every section and key found is
// read in each form, and a value written and read back stays that value.
#include "base/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ustawienia.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    lomira::IniFile ini(path);
    for (const QString& section : {QStringLiteral("DATABASE"), QStringLiteral("Wykres")}) {
        for (const QString& key : ini.keys(section)) {
            ini.readString(section, key, QString());
            ini.readInteger(section, key, 0);
            ini.readBool(section, key, false);
            if (!std::isfinite(ini.readFloat(section, key, 0)))
                __builtin_trap();
        }
    }
    if (ini.writeString(QStringLiteral("DATABASE"), QStringLiteral("FILENAME"),
                        QStringLiteral("/a/ż b.baza")) &&
        ini.readString(QStringLiteral("database"), QStringLiteral("filename"), QString()) !=
            QStringLiteral("/a/ż b.baza"))
        __builtin_trap();
    return 0;
}
