/*
 * Turns a chemical formula into its molar mass, atom counts and carbon fraction, and writes these
 * as text. The formula is first normalised, so that a hydrate becomes an ordinary group, and then
 * read once from left to right with a stack of levels, one for each open parenthesis. A closed
 * group is multiplied and added to the level below, until the bottom level holds the whole
 * formula. The report functions work from that result and its precision alone.
 */
#include "tools/MolarMass.h"

#include "tools/AsciiDigit.h"

#include <algorithm>
#include <vector>

namespace lomira {

namespace {

constexpr int kMaxLevel = 10;
constexpr int kStartPrecision = 8;
constexpr long long kMaxCount = 1'000'000'000;

bool isUpper(QChar c) {
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool isLower(QChar c) {
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// The atoms and mass of one parenthesis level.
struct Level {
    double mass = 0;
    std::array<long long, kElementCount> counts{};
    bool empty = true;
};

QString fixed(double value, int width, int decimals, QChar separator) {
    return QStringLiteral("%1")
        .arg(value, width, 'f', decimals)
        .replace(QLatin1Char('.'), separator);
}

// Reads a formula left to right; each step leaves `m_pos` on the next character.
class FormulaReader {
public:
    explicit FormulaReader(QString text)
        : m_text(std::move(text)) {}

    bool read(MolarMass& result) {
        // Level 0 collects what stands outside parentheses and must be the only one left at the
        // end. The result is filled in once the whole text has been accepted, not on the way.
        m_levels.assign(1, Level{});
        int precision = kStartPrecision;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            bool good = false;
            if (c == QLatin1Char('('))
                good = open();
            else if (c == QLatin1Char(')'))
                good = close();
            else if (isUpper(c))
                good = element(precision);
            else if (c == QLatin1Char('*') || c == QLatin1Char('x'))
                good = joint();
            if (!good)
                return false;
        }
        if (m_levels.size() != 1 || m_levels[0].empty)
            return false;
        result.mass = m_levels[0].mass;
        result.counts = m_levels[0].counts;
        result.precision = precision;
        return true;
    }

private:
    bool open() {
        // The outermost level is in the vector too, so ten open groups make a size of 11 and the
        // eleventh "(" is refused.
        if (static_cast<int>(m_levels.size()) > kMaxLevel)
            return false;
        m_levels.emplace_back();
        ++m_pos;
        return true;
    }

    bool close() {
        if (m_levels.size() < 2 || m_levels.back().empty)
            return false;
        // A copy, because pop_back destroys the entry. In "Ca(OH)2" the group holds one O and one
        // H, and the level below receives each of them twice.
        const Level group = m_levels.back();
        m_levels.pop_back();
        ++m_pos;
        long long multiplier = 1;
        if (!readMultiplier(multiplier))
            return false;
        Level& level = m_levels.back();
        for (int i = 0; i < kElementCount; ++i)
            if (!addCount(level.counts[static_cast<std::size_t>(i)],
                          group.counts[static_cast<std::size_t>(i)], multiplier))
                return false;
        level.mass += static_cast<double>(multiplier) * group.mass;
        level.empty = false;
        return true;
    }

    bool element(int& precision) {
        const int start = m_pos++;
        // Lowercase letters are taken as long as they follow: "CO" gives C and O, while "Co" is
        // looked up as one symbol.
        while (m_pos < m_text.size() && isLower(m_text[m_pos]))
            ++m_pos;
        const int index = FindElement(m_text.mid(start, m_pos - start));
        if (index < 0)
            return false;
        // The least exact element sets the decimals: masses written with 5 and 4 decimals leave 4.
        precision = std::min(precision, ElementDecimals(index));
        long long multiplier = 1;
        if (!readMultiplier(multiplier))
            return false;
        Level& level = m_levels.back();
        if (!addCount(level.counts[static_cast<std::size_t>(index)], 1, multiplier))
            return false;
        level.mass += static_cast<double>(multiplier) * ElementMass(index);
        level.empty = false;
        return true;
    }

    // "*" or "x" between two parts, as in CuSO4*H2O: it must follow something
    // and be followed by an element or a group.
    bool joint() {
        // The sign adds nothing to the mass; both parts land on the same level. A number after it
        // is refused here, so "*5H2O" depends on NormaliseFormula having turned it into a group.
        const bool follows = m_pos > 0 && (m_text[m_pos - 1].isLetterOrNumber() ||
                                           m_text[m_pos - 1] == QLatin1Char(')'));
        ++m_pos;
        return follows && m_pos < m_text.size() &&
               (isUpper(m_text[m_pos]) || m_text[m_pos] == QLatin1Char('('));
    }

    // The digits after an element or ")"; none means 1, a zero count is refused.
    bool readMultiplier(long long& multiplier) {
        if (m_pos >= m_text.size() || !isAsciiDigit(m_text[m_pos]))
            return true;
        multiplier = 0;
        while (m_pos < m_text.size() && isAsciiDigit(m_text[m_pos])) {
            // The limit is tested after every digit, so the value stays near ten billion at most
            // and cannot overflow long long.
            multiplier = multiplier * 10 + m_text[m_pos].digitValue();
            if (multiplier > kMaxCount)
                return false;
            ++m_pos;
        }
        return multiplier > 0;
    }

    static bool addCount(long long& count, long long atoms, long long multiplier) {
        if (atoms == 0)
            return true;
        // Dividing first keeps the product within the limit: with a multiplier of 2, at most
        // 500,000,000 atoms pass. The multiplier must be at least 1, which readMultiplier ensures.
        if (atoms > kMaxCount / multiplier)
            return false;
        count += atoms * multiplier;
        return count <= kMaxCount;
    }

    QString m_text;
    int m_pos = 0;
    std::vector<Level> m_levels;
};

} // namespace

QString NormaliseFormula(const QString& formula) {
    QString text = formula.trimmed();
    text.remove(QLatin1Char(' '));
    const bool hydrate = text.contains(QLatin1Char('x')) ||
                         (text.endsWith(QLatin1String("H2O")) && text.contains(QLatin1Char('*')));
    if (!hydrate)
        return text;
    // In "CuSO4*5H2O" the sign is at 5 and end becomes 7, so n is 5. Dropping "*5" and inserting
    // "(" gives "CuSO4(H2O", to which ")5" is added.
    qsizetype joint = text.indexOf(QLatin1Char('*'));
    if (joint < 0)
        joint = text.indexOf(QLatin1Char('x'));
    qsizetype end = joint + 1;
    while (end < text.size() && isAsciiDigit(text[end]))
        ++end;
    bool ok = false;
    const int n = text.mid(joint + 1, end - joint - 1).toInt(&ok);
    // Without a number, or with one too large for int, the text stays as it is and the reader
    // decides: "CuSO4*H2O" passes there as a joint.
    if (!ok || n <= 0 || text.mid(end, 3) != QLatin1String("H2O"))
        return text;
    text.remove(joint, end - joint);
    text.insert(joint, QLatin1Char('('));
    return text + QLatin1Char(')') + QString::number(n);
}

Result<MolarMass> MasaCzasteczkowa(const QString& formula) {
    MolarMass result;
    result.normalised = NormaliseFormula(formula);
    FormulaReader reader(result.normalised);
    // The mass must be positive because it is the divisor of the carbon fraction below.
    if (!reader.read(result) || result.mass <= 0)
        return Result<MolarMass>::failure(QStringLiteral("Błędny wzór"));
    const int carbon = FindElement(QStringLiteral("C"));
    const long long carbonAtoms = result.counts[static_cast<std::size_t>(carbon)];
    if (carbonAtoms >= 1)
        result.carbonFraction =
            static_cast<double>(carbonAtoms) * ElementMass(carbon) / result.mass;
    return result;
}

QString MolarMassReport(const MolarMass& result, QChar decimalSeparator) {
    QStringList lines{result.normalised};
    for (int i = 0; i < kElementCount; ++i) {
        const long long count = result.counts[static_cast<std::size_t>(i)];
        if (count < 1)
            continue;
        const QString symbol =
            (QString::fromLatin1(Elements()[static_cast<std::size_t>(i)].symbol) + QLatin1Char(' '))
                .left(2);
        const double mass = ElementMass(i);
        lines << QStringLiteral("%1 %2 * %3 = %4")
                     .arg(count, 2)
                     .arg(symbol, fixed(mass, 9, result.precision, decimalSeparator),
                          fixed(static_cast<double>(count) * mass, 9, result.precision,
                                decimalSeparator));
    }
    lines << QStringLiteral("-----------------------------");
    // Two characters for the count, a blank, two for the symbol, " * ", nine for the mass and " =
    // " make 20, the same as "Razem:" with 14 blanks, so the total stands under the products.
    lines << QStringLiteral("Razem:") + QString(14, QLatin1Char(' ')) +
                 fixed(result.mass, 9, result.precision, decimalSeparator) +
                 QStringLiteral(" g/mol");
    return lines.join(QLatin1Char('\n'));
}

QString FormatMolarMass(const MolarMass& result, QChar decimalSeparator) {
    return fixed(result.mass, 7, result.precision, decimalSeparator);
}

QString FormatCarbonFraction(double fraction, QChar decimalSeparator) {
    QString text = QString::number(fraction, 'f', 6);
    // Six decimals guarantee a point, which stops the loop before the whole digits: 0.500000
    // becomes 0.5, and 0.000000 becomes "0." and then 0.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), decimalSeparator);
}

} // namespace lomira
