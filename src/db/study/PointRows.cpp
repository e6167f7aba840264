/*
 * Translates between a study in memory and its rows in OZNACZENIA (points), POWTORZENIA (readings)
 * and SKALA (chart scales). Each table has an upsert text, a function that binds one row to it and
 * a reader for the way back; running the statements and looping over rows is left to the caller.
 * The point and reading readers place rows by the study's own type and counts, so these must be
 * set before the first row is read. HasReadingRows decides whether the rejection flag of a single
 * reading is taken from the point's row.
 */
#include "db/study/PointRows.h"

#include "db/ColumnValue.h"
#include "db/study/BadaniaRow.h"
#include "db/study/StudyValues.h"
#include "model/TLomiraV.h"

namespace lomira {

namespace {

// These lists make up the upsert texts. A name added here needs a bind of the same name in the
// matching row function, and the other way round.
const QStringList kPointColumns = {"ID_BAD",   "NR",    "ID_SUBST", "DATA",    "VX",
                                   "VY",       "V1",    "V2",       "V3",      "ILE_USR",
                                   "ODRZUCIC", "UWAGI", "NR_PROBY", "ID_OSOBY"};
const QStringList kReadingColumns = {"ID_BAD", "NR", "NR_POWT", "ODCZYT", "ODRZUCIC"};
// Apart from the two keys, each name is a prefix plus the axis letter, which is how bindAxis and
// readAxis build it.
const QStringList kScaleColumns = {
    "ID_BAD",     "ZAKRES",     "POCZ_X",     "KON_X",     "SKOK_X",     "KOMA_X",  "CZESTOTL_X",
    "AUT_POCZ_X", "AUT_KON_X",  "AUT_SKOK_X", "KRESKI_X",  "POCZ_Y",     "KON_Y",   "SKOK_Y",
    "KOMA_Y",     "CZESTOTL_Y", "AUT_POCZ_Y", "AUT_KON_Y", "AUT_SKOK_Y", "KRESKI_Y"};

// Gives 0 for a row that has no point in the study, which the readers take as "skip". With 5
// points, NR = 6 gives 0, so rows beyond the present count do no harm.
int pointIndex(const ColumnsByName& col, const TLomiraV& study) {
    const int k = integerValue(col("NR"));
    return k > 0 && k <= study.ile() ? k : 0;
}

// The axis letter completes the column name, "POCZ_" with "X" giving POCZ_X, so one function
// serves both axes. The prefixes must stay the same as in readAxis and kScaleColumns.
void bindAxis(SqlStatement& st, const QString& axis, const TSkalaOsi& scale) {
    st.bind(QStringLiteral("POCZ_") + axis, scale.Start)
        .bind(QStringLiteral("KON_") + axis, scale.Stop)
        .bind(QStringLiteral("SKOK_") + axis, scale.Increment)
        .bind(QStringLiteral("KOMA_") + axis, scale.koma)
        .bind(QStringLiteral("CZESTOTL_") + axis, scale.czest)
        .bind(QStringLiteral("AUT_POCZ_") + axis, flagText(scale.AutMin))
        .bind(QStringLiteral("AUT_KON_") + axis, flagText(scale.AutMax))
        .bind(QStringLiteral("AUT_SKOK_") + axis, flagText(scale.AutIncr))
        .bind(QStringLiteral("KRESKI_") + axis, scale.MinorCount);
}

void readAxis(const ColumnsByName& columns, const QString& axis, TSkalaOsi& scale) {
    const auto col = [&columns, &axis](const char* name) {
        return columns(QString::fromLatin1(name) + axis);
    };
    scale.Start = numberValue(col("POCZ_"));
    scale.Stop = numberValue(col("KON_"));
    scale.Increment = numberValue(col("SKOK_"));
    scale.koma = integerValue(col("KOMA_"));
    scale.czest = integerValue(col("CZESTOTL_"));
    scale.AutMin = flagValue(col("AUT_POCZ_"));
    scale.AutMax = flagValue(col("AUT_KON_"));
    scale.AutIncr = flagValue(col("AUT_SKOK_"));
    scale.MinorCount = integerValue(col("KRESKI_"));
}

} // namespace

// A curve has rows of readings only when it takes more than one reading a point; the three card
// types listed have them whatever the number. For the rest the point's row is enough.
bool HasReadingRows(const TLomiraV& study) {
    switch (study.typ_danych) {
    case cLomira:
        return study.ilepowt() > 1;
    case cKartaZakresu:
    case cKartaProbPowtorz:
    case cKartaOdzysku:
        return true;
    default:
        return false;
    }
}

// Study and point number are the key, so saving point 3 again overwrites its row instead of adding
// another.
QString PointUpsertText() {
    return UpsertText(QStringLiteral("OZNACZENIA"), kPointColumns,
                      {QStringLiteral("ID_BAD"), QStringLiteral("NR")});
}

SqlStatement PointRow(const TLomiraV& study, int id, int k) {
    // k counts from 1 and is stored unchanged as NR. The study's id is passed in and not taken
    // from the study.
    const T1Pomiar& p = study.Punkt(k);
    SqlStatement st(PointUpsertText());
    // An invalid date is bound as a null of type date. Only the date is written; the time of day
    // is lost.
    st.bind(QStringLiteral("ID_BAD"), id)
        .bind(QStringLiteral("NR"), k)
        .bind(QStringLiteral("ID_SUBST"), study.id_substan)
        .bind(QStringLiteral("DATA"),
              p.data.isValid() ? QVariant(p.data.date()) : QVariant(QMetaType::fromType<QDate>()))
        .bind(QStringLiteral("VX"), p.wart_x)
        .bind(QStringLiteral("VY"), p.wart_y)
        .bind(QStringLiteral("V1"), p.wart_v1)
        .bind(QStringLiteral("V2"), p.wart_v2)
        .bind(QStringLiteral("V3"), p.wart_v3)
        .bind(QStringLiteral("ILE_USR"), p.ile_usr)
        .bind(QStringLiteral("ODRZUCIC"), flagText(p.odrzucic))
        .bind(QStringLiteral("UWAGI"), p.uwagi)
        .bind(QStringLiteral("NR_PROBY"), p.nr_proby)
        .bind(QStringLiteral("ID_OSOBY"), p.id_osoby);
    return st;
}

// Besides the counts, the type and jak_KPS must already be set in the study, as they decide how
// the row is understood.
void ReadPointRow(const ColumnsByName& col, TLomiraV& study) {
    const int k = pointIndex(col, study);
    if (k == 0)
        return;
    T1Pomiar& p = study.Punkt(k);
    const QVariant data = col("DATA");
    // A null becomes an invalid date-time, which PointRow writes back as null; any other date is
    // read as midnight.
    p.data = data.isNull() ? QDateTime() : QDateTime(data.toDate(), QTime(0, 0));
    p.wart_x = numberValue(col("VX"));
    p.wart_y = numberValue(col("VY"));
    // Replaces the VX just read, so for this card type the stored VX has no effect: x is either
    // computed from y or equal to it.
    if (study.typ_danych == cKartaProbSlepych) {
        // A blank-sample card keeps its results in VY; the concentrations follow from them.
        p.wart_x = study.jak_KPS == jStezzAbsorb ? study.Oblicz_Stez_KPS(p.wart_y) : p.wart_y;
    }
    p.wart_v1 = numberValue(col("V1"));
    p.wart_v2 = numberValue(col("V2"));
    p.wart_v3 = numberValue(col("V3"));
    p.ile_usr = integerValue(col("ILE_USR"));
    // Without rows of readings the point's flag is the only record of its one reading's;
    // studies of several readings keep theirs per reading.
    if (!HasReadingRows(study)) {
        p.odrzucic = flagValue(col("ODRZUCIC"));
        // Readings count from 1, so this is the first one. When the study does have rows of
        // readings, neither flag is touched here.
        p.odrzuc_odczyt.at(1) = p.odrzucic;
    }
    p.uwagi = cut(textValue(col("UWAGI")), 20);
    p.nr_proby = cut(textValue(col("NR_PROBY")), 20);
    p.id_osoby = integerValue(col("ID_OSOBY"));
}

// The repeat number joins the key, giving each reading of a point its own row.
QString ReadingUpsertText() {
    return UpsertText(QStringLiteral("POWTORZENIA"), kReadingColumns,
                      {QStringLiteral("ID_BAD"), QStringLiteral("NR"), QStringLiteral("NR_POWT")});
}

// Reading r sits at index r with no shift by one, so r counts from 1 here as it does in NR_POWT.
SqlStatement ReadingRow(const TLomiraV& study, int id, int k, int r) {
    const T1Pomiar& p = study.Punkt(k);
    const auto index = static_cast<std::size_t>(r);
    SqlStatement st(ReadingUpsertText());
    st.bind(QStringLiteral("ID_BAD"), id)
        .bind(QStringLiteral("NR"), k)
        .bind(QStringLiteral("NR_POWT"), r)
        .bind(QStringLiteral("ODCZYT"), p.odczyty.at(index))
        .bind(QStringLiteral("ODRZUCIC"), flagText(p.odrzuc_odczyt.at(index)));
    return st;
}

// Needs the number of points and of readings set beforehand. With 3 readings a point, a row with
// NR_POWT = 4 or 0 is skipped. Only the reading's own flag is set, not the point's.
void ReadReadingRow(const ColumnsByName& col, TLomiraV& study) {
    const int k = pointIndex(col, study);
    const int r = integerValue(col("NR_POWT"));
    if (k == 0 || r <= 0 || r > study.ilepowt())
        return;
    T1Pomiar& p = study.Punkt(k);
    const auto index = static_cast<std::size_t>(r);
    p.odczyty.at(index) = numberValue(col("ODCZYT"));
    p.odrzuc_odczyt.at(index) = flagValue(col("ODRZUCIC"));
}

// ZAKRES is part of the key, so each range of a study keeps its own row, holding both axes.
QString ScaleUpsertText() {
    return UpsertText(QStringLiteral("SKALA"), kScaleColumns,
                      {QStringLiteral("ID_BAD"), QStringLiteral("ZAKRES")});
}

// Two keys and nine values for each axis make up the 20 columns of kScaleColumns.
SqlStatement ScaleRow(int id, int zakres, const TSkalaWykresu& scale) {
    SqlStatement st(ScaleUpsertText());
    st.bind(QStringLiteral("ID_BAD"), id).bind(QStringLiteral("ZAKRES"), zakres);
    bindAxis(st, QStringLiteral("X"), scale.x);
    bindAxis(st, QStringLiteral("Y"), scale.y);
    return st;
}

// ID_BAD and ZAKRES are not looked at here, so the caller must pass the scale that belongs to the
// row's range.
void ReadScaleRow(const ColumnsByName& col, TSkalaWykresu& scale) {
    readAxis(col, QStringLiteral("X"), scale.x);
    readAxis(col, QStringLiteral("Y"), scale.y);
}

} // namespace lomira
