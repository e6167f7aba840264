/*
 * Converts between a study's points and the text rows of the data entry grid. EntryRowsOf formats
 * the points, RelayoutEntryRows carries typed text over to a changed set of columns, and
 * WriteEntryRows parses the rows back and computes the values that are not typed. Row r of the
 * grid is point r + 1, and column 0 is the row number, which is why loops over columns start at 1.
 * Reading and writing both find a number through fieldOf, so a column shows and stores the same
 * member.
 */
#include "app/entry/EntryTable.h"

#include "base/NumberFormat.h"
#include "base/NumberParse.h"

#include <QDate>

namespace lomira {

namespace {

QString numberText(double v, const EntryFormat& format) {
    return FormatShortest(v, format.decimalSeparator);
}

// Gives the member of the point behind a numeric column, or null for dates, sample numbers,
// analysts and row numbers, which the callers treat separately. It does not ask whether the study
// has that many repeats, so WriteEntryRows can fill newly added readings; heldValue adds that
// check for display.
double* fieldOf(T1Pomiar& p, const EntryColumn& c) {
    switch (c.field) {
    case EntryField::X:
        return &p.wart_x;
    case EntryField::Y:
        return &p.wart_y;
    case EntryField::V1:
        return &p.wart_v1;
    case EntryField::V2:
        return &p.wart_v2;
    case EntryField::V3:
        return &p.wart_v3;
    case EntryField::Reading:
        return &p.odczyty.at(static_cast<std::size_t>(c.repeat));
    case EntryField::Value:
        // The first two results of a repeated-samples card live in X and Y; from the third on, the
        // repeat number is the index of the reading.
        if (c.repeat == 1)
            return &p.wart_x;
        if (c.repeat == 2)
            return &p.wart_y;
        return &p.odczyty.at(static_cast<std::size_t>(c.repeat));
    default:
        return nullptr;
    }
}

// The value of the point a column shows, none where the study holds none: a
// reading beyond the study's repeats was never entered, so a repeat column added
// to a stored study is blank, not 0. A curve of one reading keeps it as Y.
double* heldValue(const TLomiraV& study, T1Pomiar& p, const EntryColumn& c) {
    const bool reading =
        c.field == EntryField::Reading || (c.field == EntryField::Value && c.repeat > 2);
    if (!reading)
        return fieldOf(p, c);
    // Such a curve shows Y under reading 1, and reading 2 and beyond stay blank.
    if (study.typ_danych == cLomira && study.ilepowt() == 1)
        return c.repeat == 1 ? &p.wart_y : nullptr;
    return c.repeat <= study.ilepowt() ? fieldOf(p, c) : nullptr;
}

// The column of `shown` that holds what `column` holds; a curve's single value
// and its first reading are the same measurement.
std::optional<std::size_t> sameDataColumn(Ttyp_danych typ, const std::vector<EntryColumn>& shown,
                                          const EntryColumn& column) {
    const auto holds = [](const EntryColumn& c, EntryField field, int repeat) {
        return c.field == field && c.repeat == repeat;
    };
    // An exact match is sought through all columns first; the exchange of Y and reading 1 is tried
    // only when there is none.
    for (std::size_t o = 1; o < shown.size(); ++o)
        if (holds(shown[o], column.field, column.repeat))
            return o;
    if (typ != cLomira)
        return std::nullopt;
    for (std::size_t o = 1; o < shown.size(); ++o)
        if ((holds(column, EntryField::Y, 0) && holds(shown[o], EntryField::Reading, 1)) ||
            (holds(column, EntryField::Reading, 1) && holds(shown[o], EntryField::Y, 0)))
            return o;
    return std::nullopt;
}

QString dateText(const QDateTime& date, const EntryFormat& format) {
    // Years up to 1900 count as no date, so a day count of zero, 1899-12-30, shows as blank.
    return date.isValid() && date.date().year() > 1900 ? date.date().toString(format.dateFormat)
                                                       : QString();
}

std::optional<QDateTime> readDate(const QString& text, const EntryFormat& format) {
    // The display format is tried first, then the ISO form, so "2024-03-05" is accepted even where
    // dates are shown as dd.MM.yyyy. The time of day becomes midnight.
    for (const QString& f : {format.dateFormat, QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text.trimmed(), f);
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return std::nullopt;
}

const QString kNoAnalyst = QStringLiteral("-");

QString analystName(int id, const EntryFormat& format) {
    for (const EntryAnalyst& a : format.analysts)
        if (a.id == id)
            return a.name;
    return kNoAnalyst;
}

std::optional<int> analystId(const QString& name, const EntryFormat& format) {
    // No analyst is a valid answer with id 0, distinct from nullopt, which marks a name that is
    // not in the list.
    if (name.isEmpty() || name == kNoAnalyst)
        return 0;
    // The names in the list are trimmed because the cell text arrives trimmed; otherwise a name
    // stored with spaces would not be recognised.
    for (const EntryAnalyst& a : format.analysts)
        if (a.name.trimmed() == name)
            return a.id;
    return std::nullopt;
}

QString headerName(const EntryColumn& c) {
    return QString(c.header).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

QStringList AnalystChoices(const EntryFormat& format) {
    QStringList choices{kNoAnalyst};
    for (const EntryAnalyst& a : format.analysts)
        choices << a.name;
    return choices;
}

EntryRows EntryRowsOf(const TLomiraV& study, const std::vector<EntryColumn>& columns,
                      const EntryFormat& format) {
    // The grid has its full capacity of rows; those past the study's count carry only their
    // number.
    EntryRows rows(kMaxPunktow);
    for (int r = 0; r < kMaxPunktow; ++r) {
        QStringList& row = rows[static_cast<std::size_t>(r)];
        row.resize(static_cast<qsizetype>(columns.size()));
        row[0] = QString::number(r + 1);
        if (r >= study.ile())
            continue;
        // A copy, because heldValue returns a pointer to a changeable member while the study is
        // const here.
        T1Pomiar p = study.Punkt(r + 1);
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const EntryColumn& col = columns[c];
            if (col.field == EntryField::Date)
                row[static_cast<qsizetype>(c)] = dateText(p.data, format);
            else if (col.field == EntryField::SampleNumber)
                row[static_cast<qsizetype>(c)] = p.nr_proby;
            else if (col.field == EntryField::Analyst)
                row[static_cast<qsizetype>(c)] = analystName(p.id_osoby, format);
            else if (const double* v = heldValue(study, p, col))
                row[static_cast<qsizetype>(c)] = numberText(*v, format);
        }
    }
    return rows;
}

EntryRows RelayoutEntryRows(const TLomiraV& study, const std::vector<EntryColumn>& shownColumns,
                            const EntryRows& shown, const std::vector<EntryColumn>& columns,
                            const EntryFormat& format) {
    // The study supplies the starting text, and the shown text then replaces it wherever both
    // layouts hold the same data, so unsaved typing survives. When a curve goes from 1 to 3
    // repeats, the text under Y moves to reading 1, and readings 2 and 3 stay blank.
    EntryRows rows = EntryRowsOf(study, columns, format);
    for (std::size_t c = 1; c < columns.size(); ++c) {
        const std::optional<std::size_t> from =
            sameDataColumn(study.typ_danych, shownColumns, columns[c]);
        if (!from)
            continue;
        for (std::size_t r = 0; r < rows.size() && r < shown.size(); ++r)
            rows[r][static_cast<qsizetype>(c)] = shown[r].value(static_cast<qsizetype>(*from));
    }
    return rows;
}

bool HasData(const QString& text) {
    // One digit is enough, so "-" or a bare unit does not count as data.
    for (QChar c : text.trimmed())
        if (c.isDigit())
            return true;
    return false;
}

int CountMeasurements(const EntryRows& rows) {
    // Searches from the bottom and looks at columns 1 and 2 only. Gaps are counted: with rows 1, 2
    // and 4 filled the result is 4, and WriteEntryRows then reports the missing numbers of row 3.
    for (int r = static_cast<int>(std::min<std::size_t>(rows.size(), kMaxPunktow)); r >= 1; --r) {
        const QStringList& row = rows[static_cast<std::size_t>(r - 1)];
        if (HasData(row.value(1)) || HasData(row.value(2)))
            return r;
    }
    return 0;
}

Status WriteEntryRows(TLomiraV& study, const std::vector<EntryColumn>& columns,
                      const EntryRows& rows, int count, int repeats, const EntryFormat& format) {
    // Keeps the count within both the capacity and the rows supplied, so the indexing below stays
    // in range.
    count = std::clamp(count, 0, std::min<int>(kMaxPunktow, static_cast<int>(rows.size())));
    QStringList problems;
    // Points are gathered here first, and the study is changed only once every cell has been read
    // without a problem. A failure therefore leaves it as it was.
    std::vector<T1Pomiar> points;
    for (int r = 1; r <= count; ++r) {
        // Starts from the stored point, so that members without a column, such as rejected flags,
        // are kept.
        T1Pomiar p = r <= study.ile() ? study.Punkt(r) : T1Pomiar{};
        const QStringList& row = rows[static_cast<std::size_t>(r - 1)];
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const EntryColumn& col = columns[c];
            const QString text = row.value(static_cast<qsizetype>(c)).trimmed();
            const QString where = QStringLiteral("wiersz ") + QString::number(r) +
                                  QStringLiteral(", kolumna \"") + headerName(col) +
                                  QStringLiteral("\": ");
            if (col.field == EntryField::Date) {
                const std::optional<QDateTime> d = readDate(text, format);
                // An empty date is allowed and clears the stored one; only text that cannot be
                // read is a problem.
                if (text.isEmpty())
                    p.data = QDateTime();
                else if (d)
                    p.data = *d;
                else
                    problems << where + QStringLiteral("to nie jest data");
            } else if (col.field == EntryField::SampleNumber) {
                p.nr_proby = text.left(20);
            } else if (col.field == EntryField::Analyst) {
                if (const std::optional<int> id = analystId(text, format))
                    p.id_osoby = *id;
                else
                    problems << where + QStringLiteral("nieznany analityk");
            } else if (double* v = fieldOf(p, col)) {
                // Unlike a date, a number may not be left empty, and it is not taken as 0. The
                // loop goes on, so the user gets the problems of all cells together.
                if (text.isEmpty()) {
                    problems << where + QStringLiteral("brak liczby");
                    continue;
                }
                const Result<double> value = ParseNumberChecked(text, format.decimalSeparator);
                if (value)
                    *v = value.value();
                else
                    problems << where + QStringLiteral("to nie jest liczba");
            }
        }
        points.push_back(p);
    }
    if (!problems.isEmpty()) {
        constexpr int kShown = 15;
        QString text = QStringLiteral("Popraw dane w tabeli:\n") +
                       problems.mid(0, kShown).join(QLatin1Char('\n'));
        // With 18 problems the first 15 are listed, followed by "... i 3 innych".
        if (problems.size() > kShown)
            text += QStringLiteral("\n... i ") + QString::number(problems.size() - kShown) +
                    QStringLiteral(" innych");
        return Status::failure(text);
    }
    study.Setile_powt(std::max(repeats, MinRepeats(study.typ_danych)));
    study.Setile(count);
    // Derived values are computed after the typed ones are in place and overwrite what the point
    // held before.
    for (int r = 1; r <= count; ++r) {
        T1Pomiar& p = study.Punkt(r);
        p = points[static_cast<std::size_t>(r - 1)];
        if (study.typ_danych == cLomira && repeats > 1)
            p.wart_y = p.SredniaOdczytow(repeats);
        // From an absorbance, X = (Y - a) / b: with a = 0.02, b = 0.5 and Y = 0.12, X is 0.2. A
        // slope of 0 gives 0 instead of a division by zero. When concentrations are typed, X
        // equals Y.
        if (study.typ_danych == cKartaProbSlepych)
            p.wart_x =
                study.jak_KPS == jStezzAbsorb
                    ? (study.b_do_KPS == 0 ? 0 : (p.wart_y - study.a_do_KPS) / study.b_do_KPS)
                    : p.wart_y;
        if (study.typ_danych == cKartaOdzysku && study.jak_Odzysk == zObjetosciRrow) {
            // The expected increase is the standard's volume times its concentration over the
            // joint volume: V1 = 98, V3 = 2 and V2 = 50 give 2 * 50 / 100 = 1. Without a positive
            // volume it is 0, which also avoids dividing by zero.
            const long double volume = static_cast<long double>(p.wart_v1) + p.wart_v3;
            p.wart_y =
                volume <= 0
                    ? 0
                    : RoundSignificant(4, static_cast<double>(static_cast<long double>(p.wart_v3) *
                                                              p.wart_v2 / volume));
        }
    }
    return success();
}

int LastFilledRow(const EntryRows& rows) {
    for (int r = static_cast<int>(rows.size()); r >= 1; --r) {
        const QStringList& row = rows[static_cast<std::size_t>(r - 1)];
        // Wider than CountMeasurements: it looks at every column after the row number, and text
        // without digits, such as "-", also fills a row. Empty text and a single space do not.
        for (qsizetype c = 1; c < row.size(); ++c)
            if (row[c] > QStringLiteral(" "))
                return r;
    }
    return 0;
}

QString EntryCopyAllText(const std::vector<EntryColumn>& columns, const EntryRows& rows) {
    QString text;
    // A carriage return ends a row in the copied text, so one inside a cell becomes a space, or
    // the row would break there. The line breaks of headers are turned into carriage returns first
    // to take the same way.
    const auto cellText = [](QString s) { return s.replace(QLatin1Char('\r'), QLatin1Char(' ')); };
    for (const EntryColumn& c : columns)
        text += cellText(QString(c.header).replace(QLatin1Char('\n'), QLatin1Char('\r'))) +
                QLatin1Char('\t');
    text += QLatin1Char('\r');
    const int last = LastFilledRow(rows);
    // Stops at the last filled row; blank rows before it are copied too, so positions are kept.
    for (int r = 0; r < last; ++r) {
        for (const QString& cell : rows[static_cast<std::size_t>(r)])
            text += cellText(cell) + QLatin1Char('\t');
        text += QLatin1Char('\r');
    }
    return text;
}

} // namespace lomira
