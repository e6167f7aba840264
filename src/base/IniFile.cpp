/*
 * Keeps settings in an INI file through a parsed copy in memory. Reads use the copy loaded by the
 * constructor or the latest reload, and the number and bool reads build on readString. Writes all
 * pass through writeString, which reloads the file, sets one value and saves the whole text at
 * once. Section and key names match without regard to case, Polish letters included.
 */
#include "base/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

// Text stays UTF-8 throughout; no wide-character conversion is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION // this file is the one that instantiates the parser
#include <SimpleIni.h>

namespace lomira {

namespace ini_detail {

// SimpleIni folds only ASCII letters; Windows folds Polish ones too.
struct CaseInsensitiveUtf8Less {
    // The parser's sorted containers treat two names as the same when neither is less, so "Żółty"
    // and "żółty" are one key.
    bool operator()(const char* left, const char* right) const {
        return QString::compare(QString::fromUtf8(left), QString::fromUtf8(right),
                                Qt::CaseInsensitive) < 0;
    }
};

} // namespace ini_detail

namespace {

using Ini = CSimpleIniTempl<char, ini_detail::CaseInsensitiveUtf8Less, SI_ConvertA<char>>;

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

} // namespace

struct IniFile::Store {
    // The flags mean UTF-8 text, one value per key and no multi-line values. A key repeated in a
    // section keeps its last value.
    Ini ini{true, false, false};
};

IniFile::IniFile(QString path)
    : m_path(std::move(path))
    , m_store(std::make_unique<Store>()) {
    reload();
}

// Defined here because Store is complete only in this file, and deleting it needs the full type.
IniFile::~IniFile() = default;

bool IniFile::exists() const {
    return QFileInfo::exists(m_path);
}

void IniFile::reload() const {
    m_store->ini.Reset();
    QFile file(m_path);
    // A file that cannot be opened leaves the store empty, so reads give their fallbacks.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    m_store->ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    const char* value = m_store->ini.GetValue(utf8(section).constData(), utf8(key).constData());
    // Only an absent key gives the fallback; a key with nothing after the equals sign gives an
    // empty string.
    return value ? QString::fromUtf8(value) : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    bool ok = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" or an empty value
    // gives the fallback.
    const int value = readString(section, key, QString()).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    // Any number but 0 is true. A word such as "true" is no number and gives the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback) const {
    QString text = readString(section, key, QString()).trimmed();
    // Accepts a decimal comma, so "1,5" reads as 1.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no setting can hold them.
    return ok && std::isfinite(value) ? value : fallback;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    return m_store->ini.GetValue(utf8(section).constData(), utf8(key).constData()) != nullptr;
}

QStringList IniFile::keys(const QString& section) const {
    Ini::TNamesDepend names;
    m_store->ini.GetAllKeys(utf8(section).constData(), names);
    // The parser collects names in its own sorted order; this restores the order they have in the
    // file.
    names.sort(Ini::Entry::LoadOrder());
    QStringList result;
    for (const auto& name : names)
        result << QString::fromUtf8(name.pItem);
    return result;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Another window may have written the file since we read it.
    reload();
    m_store->ini.SetValue(utf8(section).constData(), utf8(key).constData(),
                          utf8(value).constData());
    return save();
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value) {
    // Seventeen significant digits bring back exactly the same double, so 0.1 is stored as
    // 0.10000000000000001. The point is used whatever the locale.
    return writeString(section, key, QString::number(value, 'g', 17));
}

bool IniFile::save() {
    std::string data;
    if (m_store->ini.Save(data) < 0)
        return false;
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the old settings whole. An earlier write error also makes commit return false.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data.data(), static_cast<qint64>(data.size()));
    return file.commit();
}

} // namespace lomira
