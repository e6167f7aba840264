/*
 * Reads the old text study files into a TLomiraV and finds their companion settings file.
 * ReadKwFile splits the decoded text into lines, takes eleven header lines, then one line for each
 * point, and keeps what follows as remarks. Header fields are partly blank-separated tokens and
 * partly fixed columns, so LineCursor offers both ways of reading and the order of its calls must
 * follow the file. Unreadable numbers become 0, whereas a wrong study type, a bad point count or
 * too few lines refuse the file. Chart scales come from the eleventh line or, when it has none,
 * from the companion file.
 */
#include "exchange/KwFile.h"

#include "base/Cp1250.h"
#include "base/IniFile.h"
#include "model/TLomiraV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>

namespace lomira {

namespace {

// The header takes indexes 0 to 10, so the first point stands at index 11.
constexpr int kHeaderLines = 11;

// The lines of the file without their line ends.
Result<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QStringList>::failure(QStringLiteral("Błąd w odczycie pliku ") + path);
    // The file is opened without text translation, so the carriage returns are removed below by
    // hand. A text ending in a line end yields one more, empty line, which ReadKwFile has to allow
    // for.
    QStringList lines = fromCp1250(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString notAStudyFile(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(" nie jest plikiem krzywej");
}

// A value read the old way: anything unparsable is 0, and so are nan and inf, which no
// study value may hold.
double number(const QString& token, bool localSeparator) {
    // With localSeparator both "1,5" and "1.5" give 1.5. Without it "1,5" cannot be parsed and
    // gives 0.
    QString text = token;
    if (localSeparator)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// A whole number written in the real form, such as a scale's decimals "2.0"; one that
// no whole number holds is 0, as anything unparsable is.
int wholeNumber(const QString& token) {
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined in C++. The fraction is cut off: "2,7" gives 2, and "3e9" gives 0.
    const double value = number(token, true);
    return std::abs(value) < std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

// Unlike wholeNumber this accepts no real form, so "2.0" gives 0 here.
int integer(const QString& token) {
    bool ok = false;
    const int value = token.toInt(&ok);
    return ok ? value : 0;
}

// Walks a line token by token, as the old program read it.
class LineCursor {
public:
    // The cursor keeps a reference, so the line must outlive it; a temporary string must not be
    // passed.
    explicit LineCursor(const QString& line)
        : m_line(line) {}

    QString token() {
        // At the end of the line the token is empty, and number() and integer() turn that into 0.
        // A line cut short therefore fills its remaining fields with zeros instead of failing.
        skipBlanks();
        const qsizetype start = m_at;
        while (m_at < m_line.size() && !isBlank(m_line.at(m_at)))
            ++m_at;
        return m_line.mid(start, m_at - start);
    }
    // `count` characters as they stand, blanks included.
    QString characters(qsizetype count) {
        // Near the end of the line fewer than count characters are returned, and the position
        // stops at the line's end.
        const QString taken = m_line.mid(m_at, count);
        m_at = qMin(m_line.size(), m_at + count);
        return taken;
    }
    QString rest() const { return m_line.mid(m_at); }
    bool atEnd() {
        // The position is put back, because the blanks skipped here may belong to a fixed column
        // that characters() or rest() reads next.
        const qsizetype keep = m_at;
        skipBlanks();
        const bool end = m_at >= m_line.size();
        m_at = keep;
        return end;
    }

private:
    static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
    void skipBlanks() {
        while (m_at < m_line.size() && isBlank(m_line.at(m_at)))
            ++m_at;
    }

    const QString& m_line;
    qsizetype m_at = 0;
};

// The two names stand in fixed columns of ten characters, not in tokens, so a name may contain
// blanks. A blank or missing column falls back to "10" or "90".
void readRangeNames(TLomiraV& study, const QString& rest) {
    const QString first = rest.mid(0, 10).trimmed();
    const QString second = rest.mid(10, 10).trimmed();
    study.nazwy_zakr[0] = first.isEmpty() ? QStringLiteral("10") : first;
    study.nazwy_zakr[1] = second.isEmpty() ? QStringLiteral("90") : second;
}

// Line 1: the type, the readings a point and the normative values. False when
// the type is not one of the old study types.
bool readFirstLine(TLomiraV& study, const QString& line, int& readings) {
    LineCursor cursor(line);
    // A failed conversion also returns 0, so isType is needed to tell a written 0 from text that
    // is no number.
    bool isType = false;
    const int typ = cursor.token().toInt(&isType);
    if (!isType || typ < cLomira || typ > cKartaProbPowtorz)
        return false;
    study.typ_danych = static_cast<Ttyp_danych>(typ);
    // A second token starting with "v" marks a short form of the line, without readings or
    // normative values. The range names are then cut from the "v" onwards, the "v" itself being
    // their first column.
    const QString second = cursor.token();
    if (second.startsWith(QLatin1Char('v'), Qt::CaseInsensitive)) {
        readings = 1;
        readRangeNames(study, line.mid(line.indexOf(second)));
        return true;
    }
    readings = integer(second);
    // An unreadable count has become 0 by now and ends up as 1, like one above kMaxOdczytow, so
    // readings is within 1 to kMaxOdczytow from here on.
    if (readings < 1 || readings > kMaxOdczytow)
        readings = 1;
    study.odrzucac = number(cursor.token(), true) != 0;
    study.WartNorm.przyjete = number(cursor.token(), true) != 0;
    study.WartNorm.odchyl1 = number(cursor.token(), true);
    study.WartNorm.odchyl2 = number(cursor.token(), true);
    // The rest still begins with the blank that ended the last token, and this blank counts as the
    // first of the ten columns. If nothing is left, the names stay as Clear set them.
    if (!cursor.rest().isEmpty())
        readRangeNames(study, cursor.rest());
    return true;
}

TWariantWzoru formulaCode(int code) {
    if (code < 0)
        return kLiniowa;
    // The formula is taken from the lowest byte and higher bits are dropped, so 258 (0x102) counts
    // as 2.
    const int low = code & 0xFF;
    // A code the program has no formula for would leave the curve unfittable.
    return (low <= kWielomian3st || low == kNone) ? static_cast<TWariantWzoru>(low) : kLiniowa;
}

void readScales(TLomiraV& study, LineCursor& cursor) {
    // A scale takes 17 tokens, nine for y and czest, then eight for the rest of x. The statements
    // must keep this order: one token more or less would shift the values after it, including
    // those of the next scale.
    for (TSkalaWykresu& scale : study.Skala) {
        const auto next = [&cursor] { return number(cursor.token(), true); };
        scale.y.Start = next();
        scale.y.Stop = next();
        scale.y.Increment = next();
        scale.y.koma = wholeNumber(cursor.token());
        scale.x.czest = wholeNumber(cursor.token());
        scale.y.AutMin = next() != 0;
        scale.y.AutMax = next() != 0;
        scale.y.AutIncr = next() != 0;
        scale.y.AutKoma = next() != 0;
        scale.x.Start = next();
        scale.x.Stop = next();
        scale.x.Increment = next();
        scale.x.koma = wholeNumber(cursor.token());
        scale.x.AutMin = next() != 0;
        scale.x.AutMax = next() != 0;
        scale.x.AutIncr = next() != 0;
        scale.x.AutKoma = next() != 0;
    }
}

void readAxisFromIni(TSkalaOsi& axis, const IniFile& ini, const QString& section) {
    // Here -1 stands for automatic: a key that is missing, or holds -1, sets the matching Aut
    // flag. With KONIEC=100 alone, Stop is 100 and fixed while the other three settings are
    // automatic.
    axis.Start = ini.readFloat(section, QStringLiteral("POCZATEK"), -1);
    axis.Stop = ini.readFloat(section, QStringLiteral("KONIEC"), -1);
    axis.Increment = ini.readFloat(section, QStringLiteral("ODSTEP"), -1);
    axis.koma = ini.readInteger(section, QStringLiteral("KOMA"), -1);
    axis.AutMin = axis.Start == -1;
    axis.AutMax = axis.Stop == -1;
    axis.AutIncr = axis.Increment == -1;
    axis.AutKoma = axis.koma == -1;
}

void readCompanionIni(TLomiraV& study, const QString& path) {
    const QString iniPath = KwCompanionIni(path);
    // Without a companion file the scales keep the values they had after Clear. With one, both y
    // axes and the czest of the first chart are set.
    if (!QFileInfo::exists(iniPath))
        return;
    const IniFile ini(iniPath);
    readAxisFromIni(study.Skala[0].y, ini, QStringLiteral("SKALA_Y"));
    study.Skala[0].x.czest = ini.readInteger(QStringLiteral("SKALA_X"), QStringLiteral("CZESTOTL"), 1);
    readAxisFromIni(study.Skala[1].y, ini, QStringLiteral("SKALA_Y90"));
}

void readPoint(TLomiraV& study, int k, const QString& line, int readings) {
    T1Pomiar& point = study.Punkt(k);
    LineCursor cursor(line);
    // Point lines are read with the decimal point alone, unlike the header, where a comma is
    // accepted too.
    point.wart_x = number(cursor.token(), false);
    point.wart_y = number(cursor.token(), false);
    cursor.token();        // the old program's point number
    cursor.characters(1);  // and the character after it
    // The remark is a fixed field of 20 characters and may contain blanks. It has to be taken
    // whole, or the readings after it would be read from the wrong place.
    point.uwagi = cursor.characters(20).trimmed();
    if (study.typ_danych != cLomira || readings < 2)
        return;
    // Readings are numbered from 1, so index 0 of both arrays is left alone here. Values come
    // first, then the used count, then the rejection flags.
    for (int r = 1; r <= readings; ++r)
        point.odczyty[static_cast<std::size_t>(r)] = number(cursor.token(), false);
    const int used = integer(cursor.token());
    point.ile_usr = used == 0 ? readings : used;
    for (int r = 1; r <= readings; ++r)
        point.odrzuc_odczyt[static_cast<std::size_t>(r)] = integer(cursor.token()) != 0;
    // Rejected readings are left out of the point's value; with all of them
    // rejected the file's own value stays.
    bool anyKept = false;
    for (int r = 1; r <= readings; ++r)
        anyKept = anyKept || !point.odrzuc_odczyt[static_cast<std::size_t>(r)];
    if (anyKept)
        point.wart_y = point.SredniaOdczytow(readings);
}

} // namespace

QString KwCompanionIni(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The dot and the three characters after it give way to ".ini", and what follows them is kept:
    // "A12.KW" gives "A12.ini" and "A12.KWX2" gives "A12.ini2".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString iniName =
        (dot < 0 ? name : name.left(dot)) + QStringLiteral(".ini") +
        (dot < 0 ? QString() : name.mid(dot + 4));
    return info.dir().filePath(iniName);
}

Result<KwFileSummary> ReadKwSummary(const QString& path) {
    const Result<QStringList> lines = readLines(path);
    if (!lines)
        return Result<KwFileSummary>::failure(lines.error());
    // value() returns an empty string for a missing line, so a short file gives blank fields here
    // rather than an error.
    return KwFileSummary{lines->value(2).trimmed(), lines->value(1).trimmed()};
}

Status ReadKwFile(TLomiraV& study, const QString& path) {
    // Cleared before the file is opened, so a file that cannot be read also leaves no data of an
    // earlier study behind.
    study.Clear();
    const Result<QStringList> read = readLines(path);
    if (!read)
        return Status::failure(read.error());
    const QStringList& lines = *read;
    int readings = 1;
    // The line count is tested first, which makes the fixed indexes 0 to 10 below valid.
    if (lines.size() < kHeaderLines || !readFirstLine(study, lines.at(0), readings)) {
        study.Clear();
        return Status::failure(notAStudyFile(path));
    }
    // These fields are cut by column: in the fifth line, 100 characters from column 20 and 80 from
    // column 120. The second, fourth and sixth lines are not taken into the study.
    study.stara_data = lines.at(2).left(180);
    study.param_pracy_przyrz = lines.at(4).mid(20, 100).trimmed();
    study.nr_przyrz = lines.at(4).mid(120, 80).trimmed();
    study.Ftytul_osi_x = lines.at(6).left(180);
    study.TytulWykrP = QStringList{lines.at(7)};
    study.uwagi << lines.at(8) << lines.at(9);

    LineCursor counts(lines.at(10));
    bool isCount = false;
    const int points = counts.token().toInt(&isCount);
    // The count is checked before points are set up or read. With 5 points the file needs at least
    // 16 lines. A count that is negative or no number gets the message about an incomplete file.
    if (!isCount || points < 0 || points > kMaxPunktow ||
        lines.size() < kHeaderLines + points) {
        const QString reason =
            points > kMaxPunktow
                ? QStringLiteral("Plik %1 ma więcej niż %2 punktów.")
                      .arg(QFileInfo(path).fileName())
                      .arg(kMaxPunktow)
                : QStringLiteral("Plik %1 jest niekompletny: brak wierszy punktów.")
                      .arg(QFileInfo(path).fileName());
        study.Clear();
        return Status::failure(reason);
    }
    study.czyE = integer(counts.token());
    study.WartNorm.srednia1 = number(counts.token(), true);
    study.WartNorm.srednia2 = number(counts.token(), true);
    study.domyslny_wzor = formulaCode(integer(counts.token()));
    // Scales written in this line take precedence: the companion file is not even looked for when
    // something follows the formula code.
    if (!counts.atEnd())
        readScales(study, counts);
    else
        readCompanionIni(study, path);

    // Both sizes are set before the loop, since readPoint addresses points 1 to points and stores
    // the readings in them.
    study.Setile_powt(readings);
    study.Setile(points);
    for (int k = 1; k <= points; ++k)
        readPoint(study, k, lines.at(kHeaderLines + k - 1), readings);
    // With 5 points the remarks start at index 16. They are added after the two header remarks,
    // and blank lines among them are kept.
    for (qsizetype i = kHeaderLines + points; i < lines.size(); ++i) {
        // The file's last line end leaves no remark of its own.
        if (i == lines.size() - 1 && lines.at(i).isEmpty())
            break;
        study.uwagi << lines.at(i);
    }
    return success();
}

} // namespace lomira
