/*
 * Lays out the data entry grid for each study type and answers related questions about the types.
 * EntryColumns starts with the row number, adds the columns of the type in a fixed order and ends
 * with the optional sample number and analyst. Each column carries a field and a repeat number, by
 * which the table code finds the matching value of a point, so the two must agree on what a repeat
 * means. IsNumericExportColumn works on column positions instead and depends on the order built
 * here.
 */
#include "app/entry/EntryColumns.h"

namespace lomira {

namespace {

QString withUnit(const QString& name, const QString& unit) {
    return name + QLatin1Char('\n') + unit;
}

// Everything but a date starts as numeric; text columns have to clear the flag themselves
// afterwards.
EntryColumn column(EntryField field, const QString& header, int repeat = 0, int width = 110) {
    return EntryColumn{field, repeat, header, field != EntryField::Date, width};
}

// Repeats count from 1, and the number serves both in the header and as the index of the reading.
// With 0 repeats no column is added.
void addRecoveryReadings(std::vector<EntryColumn>& columns, const TLomiraV& s, int repeats) {
    for (int k = 1; k <= repeats; ++k)
        columns.push_back(column(
            EntryField::Reading,
            QStringLiteral("Zmierzone stężenie w próbce wzbogaconej \n") + QString::number(k) +
                QStringLiteral(" odczyt stężenia próbki z dodatkiem wzorca ") + s.Jedn_Y(),
            k, 130));
}

} // namespace

std::vector<EntryColumn> EntryColumns(const TLomiraV& s, int repeats, bool sampleNumbers) {
    std::vector<EntryColumn> c{column(EntryField::RowNumber, QStringLiteral("Lp."), 0, 40)};
    const QString date = QStringLiteral("Data analizy");
    switch (s.typ_danych) {
    case cLomira:
        c.push_back(column(EntryField::X, withUnit(s.NazwaX(), s.Jedn_X()), 0, 130));
        // A single measurement is entered directly as Y. With more repeats Y has no column of its
        // own, and WriteEntryRows fills it with the mean of the readings.
        if (repeats <= 1) {
            c.push_back(column(EntryField::Y, withUnit(s.NazwaY(), s.Jedn_Y()), 0, 130));
        } else {
            for (int k = 1; k <= repeats; ++k)
                c.push_back(column(EntryField::Reading,
                                   withUnit(s.NazwaY(), s.Jedn_Y()) + QLatin1Char('\n') +
                                       QString::number(k) + QStringLiteral(" odczyt"),
                                   k, repeats > 3 ? 90 : 130));
        }
        break;
    case cShewhart:
        c.push_back(column(EntryField::Date, date));
        c.push_back(column(EntryField::Y, withUnit(QStringLiteral("Wynik analizy "), s.Jedn_Y())));
        break;
    case cCusum:
        c.push_back(column(EntryField::Date, date));
        c.push_back(
            column(EntryField::X, withUnit(QStringLiteral("Stężenie wzorca "), s.Jedn_X())));
        c.push_back(column(EntryField::Y, withUnit(QStringLiteral("Wynik analizy "), s.Jedn_Y())));
        break;
    case cKartaProbSlepych:
        c.push_back(column(EntryField::Date, date));
        // Both input ways use the field Y and differ in the header only; X is derived from Y when
        // the rows are written.
        c.push_back(
            column(EntryField::Y, withUnit(s.jak_KPS == jStezzAbsorb ? QStringLiteral("Wynik Yi ")
                                                                     : QStringLiteral("Wynik Xi "),
                                           s.Jedn_Y())));
        break;
    case cKartaZakresu:
        c.push_back(column(EntryField::Date, date));
        // The two ranges of one measurement share a point: the first is held as X, the second as
        // Y.
        c.push_back(column(EntryField::X, withUnit(QStringLiteral("Wynik Xi (") + s.nazwy_zakr[0] +
                                                       QStringLiteral(" %) "),
                                                   s.Jedn_X())));
        c.push_back(column(EntryField::Y, withUnit(QStringLiteral("Wynik Xi (") + s.nazwy_zakr[1] +
                                                       QStringLiteral(" %) "),
                                                   s.Jedn_Y())));
        break;
    case cKartaProbPowtorz:
        c.push_back(column(EntryField::Date, date));
        // At least two columns are made even for a smaller `repeats`. They narrow as their number
        // grows, down to a floor: 2 repeats give a width of 100, 6 give 80, and from 8 on it is
        // 70.
        for (int k = 1; k <= std::max(repeats, 2); ++k)
            c.push_back(column(EntryField::Value,
                               withUnit(QStringLiteral("Wynik X") + QString::number(k), s.Jedn_Y()),
                               k, std::max(110 - 5 * repeats, 70)));
        break;
    case cKartaOdzysku:
        c.push_back(column(EntryField::Date, date));
        // Entered by volumes, the expected increase has no column, since WriteEntryRows computes
        // it from V1, V2 and V3. Otherwise the user types it as Y.
        if (s.jak_Odzysk == zObjetosciRrow) {
            c.push_back(
                column(EntryField::X, withUnit(QStringLiteral("Stężenie w próbce "), s.Jedn_X())));
            c.push_back(column(EntryField::V1,
                               withUnit(QStringLiteral("Objętość próbki "), QStringLiteral("ml"))));
            c.push_back(
                column(EntryField::V2, withUnit(QStringLiteral("Stężenie wzorca "), s.Jedn_X())));
            c.push_back(column(EntryField::V3, withUnit(QStringLiteral("Objętość dodanego wzorca "),
                                                        QStringLiteral("ml"))));
        } else {
            c.push_back(
                column(EntryField::X, withUnit(QStringLiteral("Stężenie w próbce"), s.Jedn_X())));
            c.push_back(
                column(EntryField::Y,
                       withUnit(QStringLiteral("Oczekiwany przyrost stężenia po dodaniu wzorca "),
                                s.Jedn_Y())));
        }
        addRecoveryReadings(c, s, repeats);
        break;
    }
    // The optional columns come last, so switching them on does not move the positions of the
    // measured values.
    if (sampleNumbers && s.typ_danych != cLomira) {
        EntryColumn nr = column(EntryField::SampleNumber, QStringLiteral("Nr próby"), 0, 90);
        nr.numeric = false;
        c.push_back(nr);
    }
    if (s.WpisAnalitykow && IsControlCard(s.typ_danych)) {
        EntryColumn analyst = column(EntryField::Analyst, QStringLiteral("Analityk"), 0, 125);
        analyst.numeric = false;
        c.push_back(analyst);
    }
    return c;
}

bool IsControlCard(Ttyp_danych typ) {
    return typ != cLomira && typ != cKartaOdzysku;
}

bool HasRepeats(Ttyp_danych typ) {
    return typ == cLomira || typ == cKartaProbPowtorz || typ == cKartaOdzysku;
}

// The least value is 2 for repeated samples because their first two results are stored as X and Y,
// not as readings.
int MinRepeats(Ttyp_danych typ) {
    return typ == cKartaProbPowtorz ? 2 : 1;
}

// `col` counts from 0 with the row number. On the types with a date that is column 1, so 2 is the
// first measured value; a curve has no date.
bool IsNumericExportColumn(Ttyp_danych typ, int col) {
    switch (typ) {
    case cLomira:
        return true;
    case cShewhart:
    case cKartaProbSlepych:
        return col == 2;
    case cKartaOdzysku:
        return col >= 2;
    default:
        return col == 2 || col == 3;
    }
}

namespace {

// Indexed directly by the study type, so the order must follow the values of Ttyp_danych, and a
// new type needs its caption here.
constexpr const char* kTypeCaptions[] = {
    "Lomira wzorcowania",
    "Karta kontrolna średniej (analiz pojedynczych)",
    "Karta CUSUM",
    "Karta kontrolna próbek ślepych",
    "Karta kontrolna zakresu analitycznego",
    "Karta kontrolna próbek powtórzonych",
    "Badania odzysku",
};

} // namespace

QString EntryCaption(Ttyp_danych typ) {
    return QStringLiteral("Wprowadzanie danych               ") +
           QString::fromUtf8(kTypeCaptions[typ]);
}

} // namespace lomira
