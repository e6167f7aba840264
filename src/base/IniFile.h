#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace lomira {

// A settings file that behaves like a Windows INI file: section and key names
// are compared without regard to case (Polish letters included) and stored as
// written, values are plain text, booleans are "1"/"0", reals accept either
// decimal separator. Every write goes to disk at once, as the program's
// dialogs expect when they confirm.
class IniFile {
public:
    explicit IniFile(QString path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return m_path; }
    bool exists() const;

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    double readFloat(const QString& section, const QString& key, double fallback) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList keys(const QString& section) const;

    // Each returns false when the file could not be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool writeFloat(const QString& section, const QString& key, double value);

private:
    void reload() const;
    bool save();

    struct Store;
    QString m_path;
    std::unique_ptr<Store> m_store;
};

} // namespace lomira
