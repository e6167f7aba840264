/*
 * Converts a set of chart options to INI-style text and back. Writing emits one section header and
 * a key=value line for each option, joined by CRLF. Reading first gathers the section's pairs into
 * a map with upper-cased keys, then lays the ones it finds over a copy of the caller's defaults.
 * Both directions spell out the key names separately, so a key renamed in one must be renamed in
 * the other, or its stored value is no longer found.
 */
#include "db/study/ShewhartOptionsText.h"

#include <QMap>
#include <QStringList>

namespace lomira {

namespace {

const QString kSection = QStringLiteral("Shewhart");

QString boolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString levelKey(const char* pattern, int level) {
    return QString::fromLatin1(pattern).arg(level);
}

// Keys of the Shewhart section, upper-cased, with their values.
QMap<QString, QString> sectionValues(const QString& text) {
    // Stays empty when the section is absent, and the caller then keeps all its defaults. A
    // repeated key keeps its last value, because insert replaces the earlier one.
    QMap<QString, QString> values;
    bool inSection = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Trimming also drops the CR left behind by splitting CRLF text at LF.
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection =
                line.mid(1, line.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign separates, so "opis1g=x=3s" gives key OPIS1G and value
        // "x=3s". Lines without a sign or with nothing before it are skipped.
        if (inSection && equals > 0)
            values.insert(line.left(equals).trimmed().toUpper(), line.mid(equals + 1).trimmed());
    }
    return values;
}

} // namespace

QString ShewhartOptionsToText(const TopcjeWykrShew& options) {
    QStringList lines{QLatin1Char('[') + kSection + QLatin1Char(']')};
    const auto add = [&lines](const QString& key, const QString& value) {
        lines << key + QLatin1Char('=') + value;
    };
    add(QStringLiteral("rysuj_srednia"), boolText(options.rysuj_srednia));
    // Levels count from 1 in the keys and from 0 in the arrays: level 2 writes "rysuj2odchyl" from
    // rysuj_odchyl[1].
    for (int level = 1; level <= 3; ++level) {
        add(levelKey("rysuj%1odchyl", level), boolText(options.rysuj_odchyl[level - 1]));
        add(levelKey("opis%1g", level), options.opis_gorny[level - 1]);
        add(levelKey("opis%1d", level), options.opis_dolny[level - 1]);
    }
    add(QStringLiteral("Położenie"), QString::number(options.polozenie));
    add(QStringLiteral("RYSUJ WARTOŚĆ ŚREDNIEJ"), boolText(options.rysuj_wartosc_sredniej));
    add(QStringLiteral("RYSUJ WARTOŚCI GRANIC"), boolText(options.rysuj_wartosci_granic));
    add(QStringLiteral("DATY NA OSI X"), boolText(options.daty_na_osi_x));
    add(QStringLiteral("DATA W NAGŁÓWKU"), boolText(options.data_w_naglowku));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

TopcjeWykrShew ShewhartOptionsFromText(const QString& text, const TopcjeWykrShew& defaults) {
    const QMap<QString, QString> values = sectionValues(text);
    TopcjeWykrShew options = defaults;
    // Upper-casing the key here matches the map's keys, so case in the text does not matter. A
    // value that is not a number converts to 0 and reads as false.
    const auto readBool = [&values](const QString& key, bool& target) {
        const auto found = values.constFind(key.toUpper());
        if (found != values.constEnd())
            target = found->toInt() != 0;
    };
    // A key present with an empty value clears the text; only a missing key keeps the default.
    const auto readText = [&values](const QString& key, QString& target) {
        const auto found = values.constFind(key.toUpper());
        if (found != values.constEnd())
            target = *found;
    };
    readBool(QStringLiteral("rysuj_srednia"), options.rysuj_srednia);
    for (int level = 1; level <= 3; ++level) {
        readBool(levelKey("rysuj%1odchyl", level), options.rysuj_odchyl[level - 1]);
        readText(levelKey("opis%1g", level), options.opis_gorny[level - 1]);
        readText(levelKey("opis%1d", level), options.opis_dolny[level - 1]);
    }
    // This key is looked up directly and so must be given in upper case. A value that is not a
    // number, or lies outside 0 to 2, leaves the default in place.
    if (const auto found = values.constFind(QStringLiteral("POŁOŻENIE"));
        found != values.constEnd()) {
        bool ok = false;
        const int polozenie = found->toInt(&ok);
        if (ok && polozenie >= 0 && polozenie <= 2)
            options.polozenie = polozenie;
    }
    readBool(QStringLiteral("RYSUJ WARTOŚĆ ŚREDNIEJ"), options.rysuj_wartosc_sredniej);
    readBool(QStringLiteral("RYSUJ WARTOŚCI GRANIC"), options.rysuj_wartosci_granic);
    readBool(QStringLiteral("DATY NA OSI X"), options.daty_na_osi_x);
    readBool(QStringLiteral("DATA W NAGŁÓWKU"), options.data_w_naglowku);
    return options;
}

} // namespace lomira
