// Any bytes in a settings file must be read without harm: every section and key found is
// read in each form, and a value written and read back stays that value.
#include "FuzzInputFile.h"
#include "base/IniFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = WriteFuzzInput(QStringLiteral("ustawienia.ini"), data, size);
    if (path.isEmpty())
        return 0;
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
