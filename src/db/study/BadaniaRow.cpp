/*
 * Maps a study to one row of BADANIA and back. Writing starts from the column list, which
 * UpsertText turns into a statement that updates the row with the same ID or adds it, and
 * BadaniaStatement then binds a value to each marker. Reading takes the columns by name and keeps
 * counts and enum values within their limits; what is not set in the study comes back in
 * BadaniaRead. The two directions do not mirror each other: several columns, such as SREDNIA and
 * NORM_R, are written here but not read.
 */
#include "db/study/BadaniaRow.h"

#include "db/ColumnValue.h"
#include "db/study/ShewhartOptionsText.h"
#include "db/study/StudyValues.h"
#include "model/TLomiraVD.h"

#include <algorithm>
#include <cmath>

namespace lomira {

namespace {

// ReadBadaniaRow tells an unused ID_POR column by its NULL; a 0 would be taken for an id.
const QVariant kNullInteger{QMetaType::fromType<int>()};
const QVariant kNullText{QMetaType::fromType<QString>()};

// Each name here becomes a marker in the statement, so a name added to the list needs a value
// bound in BadaniaStatement, and the other way round. The names go into the SQL unquoted, where
// case does not count, so "a" here and "A" in ReadBadaniaRow are the same column.
QStringList columnList() {
    QStringList columns = {
        "ID",         "TYP",          "ILE_SERII",   "ILE_POWT",    "ID_WSK",      "ID_METODY",
        "ID_OSOBY",   "WPIS_PRZEP",   "PRZYJ_NORML", "PRZYJ_NORMG", "PRZYJ_NORMS", "PRZYJ_NORMO",
        "ODCH_OD_NR", "NORM_SR1",     "NORM_SR2",    "NORM_SD1",    "NORM_SD2",    "NORM_R",
        "NORM_S_R",   "PRZYJ_NORM_R", "JEDN_X",      "JEDN_Y",      "DATA",        "DATA_WPROW",
        "DATA_ZAKON", "ODST_CZA",     "JEDN_ODST",   "OKRES_BAD",   "NAZWISKO",    "TYTUL_W",
        "TYTUL_TAB",  "NAZWA_X",      "NAZWA_Y",     "DEF_WZOR",    "APARATURA",   "PARAM_PRACY",
        "UWAGI",      "NAZWA_Z10",    "NAZWA_Z90"};
    for (int k = 1; k <= 8; ++k)
        columns << QStringLiteral("ID_POR%1").arg(k);
    columns << QStringList{"NR_DOD",
                           "ODRZUCAC",
                           "SYMBOL",
                           "TYP_KPS",
                           "JEDEN_POZR",
                           "R_PROC",
                           "R_BEZWGL",
                           "KPP_BEZWGL",
                           "KPP_R_PROC",
                           "B_DO_KPS",
                           "TYP_ODZYSK",
                           "a",
                           "b",
                           "c",
                           "r",
                           "sd",
                           "SREDNIA",
                           "ODCHYL",
                           "SREDNIA_G",
                           "ODCHYL_G",
                           "DT_ZAPISU",
                           "WPIS_OSOB",
                           "ILE_POR_KART",
                           "TYTUL_WYKR2",
                           "TYTUL_OSI_X2",
                           "TYTUL_OSI_Y2",
                           "TYTUL_OSI_X1_AUTOM",
                           "TYTUL_OSI_X2_AUTOM",
                           "TYTUL_OSI_Y1_AUTOM",
                           "TYTUL_OSI_Y2_AUTOM",
                           "TYTUL_WYKR_AUTOM",
                           "TYTUL_WYKR2_AUTOM",
                           "NIETYP_OPCJE_SHEWH",
                           "OPCJE_WYKR_SHEWH"};
    return columns;
}

QVariant date(const QDateTime& moment) {
    // The time of day is dropped, and an invalid moment is stored as a NULL of date type.
    return moment.isValid() ? QVariant(moment.date()) : QVariant(QMetaType::fromType<QDate>());
}

// A stored automatic-title flag: "T" or "N" as written; otherwise (NULL or a
// foreign value) the title is automatic exactly when no title of its own is kept.
bool automaticFlag(const QVariant& column, const QString& title) {
    const QString stored = textValue(column).trimmed();
    if (stored == QLatin1String("T") || stored == QLatin1String("N"))
        return stored == QLatin1String("T");
    return title.trimmed().isEmpty();
}

template <typename Enum> Enum enumValue(const QVariant& column, int last, Enum fallback) {
    const int value = integerValue(column);
    // Just the two ends are tested, so the enum must run from 0 to last without gaps: with last =
    // 3, a stored 3 is taken, while 4 or -1 gives the fallback. A value added at the end of an
    // enum needs a new last in the call.
    return value >= 0 && value <= last ? static_cast<Enum>(value) : fallback;
}

} // namespace

const QStringList& BadaniaColumns() {
    static const QStringList columns = columnList();
    return columns;
}

QString UpsertText(const QString& table, const QStringList& columns, const QStringList& keys) {
    QStringList markers;
    for (const QString& column : columns)
        markers << QLatin1Char(':') + column;
    // For a table T with columns ID and X and the key ID this gives UPDATE OR INSERT INTO T (ID,
    // X) VALUES(:ID, :X) MATCHING (ID), spread over lines. All four parts go into one arg call, so
    // a percent sign within a name is not taken for a placeholder.
    return QStringLiteral("UPDATE OR INSERT INTO %1\n(%2)\nVALUES(%3)\nMATCHING (%4)")
        .arg(table, columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", ")),
             keys.join(QStringLiteral(", ")));
}

SqlStatement BadaniaStatement(const TLomiraVD& s, const BadaniaWrite& w) {
    SqlStatement st(
        UpsertText(QStringLiteral("BADANIA"), BadaniaColumns(), {QStringLiteral("ID")}));
    const auto set = [&st](const char* column, const QVariant& value) {
        st.bind(QString::fromLatin1(column), value);
    };
    // Columns bound to this get a fixed no, whatever the study holds, and ReadBadaniaRow does not
    // ask for them.
    const QString no = flagText(false);
    // Some of these values go into two columns: srednia2 into NORM_SR2 and NORM_S_R, odchyl2 into
    // NORM_SD2 and NORM_R, przyjete into PRZYJ_NORMS and PRZYJ_NORMO. Reading takes the first of
    // each pair.
    const TWartNormat& norm = s.WartNorm;
    set("ID", w.aid);
    set("TYP", static_cast<int>(s.typ_danych));
    set("ILE_SERII", s.ile());
    set("ILE_POWT", s.ilepowt());
    set("ID_WSK", s.id_substan);
    set("ID_METODY", s.id_metody);
    set("ID_OSOBY", s.id_osoby);
    set("WPIS_PRZEP", no);
    set("PRZYJ_NORML", no);
    set("PRZYJ_NORMG", no);
    set("PRZYJ_NORMS", flagText(norm.przyjete));
    set("PRZYJ_NORMO", flagText(norm.przyjete));
    set("ODCH_OD_NR", no);
    set("NORM_SR1", clampNormative(norm.srednia1));
    set("NORM_SR2", clampNormative(norm.srednia2));
    set("NORM_SD1", clampNormative(norm.odchyl1));
    set("NORM_SD2", clampNormative(norm.odchyl2));
    set("NORM_R", clampNormative(norm.odchyl2));
    set("NORM_S_R", clampNormative(norm.srednia2));
    set("PRZYJ_NORM_R",
        s.typ_danych == cKartaProbPowtorz ? QVariant(flagText(norm.przyjete_r)) : kNullText);
    set("JEDN_X", cut(s.Jedn_X(), 40));
    set("JEDN_Y", cut(s.Jedn_Y(), 40));
    set("DATA", date(s.data_pocz));
    set("DATA_WPROW", w.now.date());
    set("DATA_ZAKON", date(s.data_kon));
    set("ODST_CZA", no);
    set("JEDN_ODST", QString());
    set("OKRES_BAD", cut(s.Okres_badan(), 120));
    set("NAZWISKO", cut(s.nazwisko(), 60));
    set("TYTUL_W", cut(joinLines(s.TytulWykrP), 120));
    set("TYTUL_TAB", QString());
    set("NAZWA_X", cut(s.Ftytul_osi_x, 120));
    set("NAZWA_Y", cut(s.Ftytul_osi_Y, 120));
    set("DEF_WZOR", static_cast<int>(s.domyslny_wzor));
    set("APARATURA", s.nr_przyrz);
    set("PARAM_PRACY", s.param_pracy_przyrz);
    set("UWAGI", joinLines(s.uwagi));
    set("NAZWA_Z10", s.nazwy_zakr[zDolny]);
    set("NAZWA_Z90", s.nazwy_zakr[zGorny]);
    const int porownania = std::min(s.ile_porown_kart, kMaxPorownan);
    // All eight columns are bound on each save, so ids left from an earlier save are cleared: with
    // porownania at 3, ID_POR1 to ID_POR3 get ids and ID_POR4 to ID_POR8 get NULL. Dodatkowe is
    // asked just for numbers within the count.
    for (int k = 1; k <= 8; ++k) {
        set(QStringLiteral("ID_POR%1").arg(k).toLatin1().constData(),
            k <= porownania ? QVariant(s.Dodatkowe(k).id) : kNullInteger);
    }
    set("NR_DOD", kNullInteger);
    set("ODRZUCAC", flagText(s.odrzucac));
    set("SYMBOL", cut(s.symbol, 40));
    set("TYP_KPS", static_cast<int>(s.jak_KPS));
    set("JEDEN_POZR", flagText(s.JedenPoziomRozstepu));
    set("R_PROC", s.Rproc);
    set("R_BEZWGL", s.Rbezwzgl);
    set("KPP_BEZWGL", flagText(w.kppBezwzgl));
    set("KPP_R_PROC", flagText(s.RozstepProcnaWykr));
    set("B_DO_KPS", s.b_do_KPS);
    set("TYP_ODZYSK", static_cast<int>(s.jak_Odzysk));
    // The columns a and b serve two purposes: for cKartaProbSlepych they take a_do_KPS and
    // b_do_KPS, otherwise AX and BX. a_do_KPS has no column of its own, while b_do_KPS is also
    // kept in B_DO_KPS, the one that reading uses.
    const bool kps = s.typ_danych == cKartaProbSlepych;
    set("a", kps ? s.a_do_KPS : s.AX);
    set("b", kps ? s.b_do_KPS : s.BX);
    set("c", s.CX);
    set("r", s.R);
    set("sd", zeroFrom(s.odchyl, 1e8));
    set("SREDNIA", w.summary.srednia);
    set("ODCHYL", w.summary.odchyl);
    set("SREDNIA_G", w.summary.srednia_g);
    set("ODCHYL_G", w.summary.odchyl_g);
    set("DT_ZAPISU", w.zapis);
    set("WPIS_OSOB", flagText(s.WpisAnalitykow));
    set("ILE_POR_KART", w.ilePorownKart);
    set("TYTUL_WYKR2", cut(joinLines(s.TytulWykr2), 120));
    set("TYTUL_OSI_X2", cut(s.Ftytul_osi_x2, 180));
    set("TYTUL_OSI_Y2", cut(s.Ftytul_osi_Y2, 180));
    set("TYTUL_OSI_X1_AUTOM", flagText(s.tytul_osi_x_autom));
    set("TYTUL_OSI_X2_AUTOM", flagText(s.tytul_osi_x_autom2));
    set("TYTUL_OSI_Y1_AUTOM", flagText(s.tytul_osi_Y_autom));
    set("TYTUL_OSI_Y2_AUTOM", flagText(s.tytul_osi_Y_autom2));
    set("TYTUL_WYKR_AUTOM", kNullText);
    set("TYTUL_WYKR2_AUTOM", kNullText);
    set("NIETYP_OPCJE_SHEWH", flagText(s.nietypowe_opcje_shewh));
    set("OPCJE_WYKR_SHEWH", ShewhartOptionsToText(s.Wewn_Opcje_wykr_shewh));
    return st;
}

BadaniaRead ReadBadaniaRow(const ColumnsByName& col, TLomiraV& s) {
    const auto text = [&col](const char* name) { return textValue(col(name)); };
    BadaniaRead read;
    s.typ_danych = enumValue(col("TYP"), cKartaOdzysku, cLomira);
    s.Setile(std::clamp(integerValue(col("ILE_SERII")), 0, kMaxPunktow));
    const int powtorzenia = integerValue(col("ILE_POWT"));
    // Unlike the series count, which is moved to the nearest limit, a repeat count out of range
    // falls back to 1, so 0 and kMaxOdczytow + 1 both give 1.
    s.Setile_powt(powtorzenia >= 1 && powtorzenia <= kMaxOdczytow ? powtorzenia : 1);
    s.id_substan = integerValue(col("ID_WSK"));
    s.id_metody = integerValue(col("ID_METODY"));
    s.id_osoby = integerValue(col("ID_OSOBY"));
    s.WartNorm.przyjete = flagValue(col("PRZYJ_NORMS"));
    s.WartNorm.srednia1 = numberValue(col("NORM_SR1"));
    s.WartNorm.srednia2 = numberValue(col("NORM_SR2"));
    s.WartNorm.odchyl1 = numberValue(col("NORM_SD1"));
    s.WartNorm.odchyl2 = numberValue(col("NORM_SD2"));
    s.WartNorm.przyjete_r = flagValue(col("PRZYJ_NORM_R"));
    s.data_pocz = QDateTime(storedDate(col("DATA")), QTime(0, 0));
    const QDateTime koniec(storedDate(col("DATA_ZAKON")), QTime(0, 0));
    // The end is not let before the start: a start on the 10th with an end on the 3rd gives the
    // 10th for both. data_pocz must therefore be set first.
    s.data_kon = koniec < s.data_pocz ? s.data_pocz : koniec;
    s.WpisAnalitykow = flagValue(col("WPIS_OSOB"));
    s.TytulWykrP = splitLines(text("TYTUL_W"));
    s.TytulWykr2 = splitLines(text("TYTUL_WYKR2"));
    s.Ftytul_osi_x = cut(text("NAZWA_X"), 180);
    s.Ftytul_osi_Y = cut(text("NAZWA_Y"), 180);
    s.Ftytul_osi_x2 = cut(text("TYTUL_OSI_X2"), 180);
    s.Ftytul_osi_Y2 = cut(text("TYTUL_OSI_Y2"), 180);
    // The flags come after the four axis titles because automaticFlag falls back on whether the
    // title just read is blank.
    s.tytul_osi_x_autom = automaticFlag(col("TYTUL_OSI_X1_AUTOM"), s.Ftytul_osi_x);
    s.tytul_osi_Y_autom = automaticFlag(col("TYTUL_OSI_Y1_AUTOM"), s.Ftytul_osi_Y);
    s.tytul_osi_x_autom2 = automaticFlag(col("TYTUL_OSI_X2_AUTOM"), s.Ftytul_osi_x2);
    s.tytul_osi_Y_autom2 = automaticFlag(col("TYTUL_OSI_Y2_AUTOM"), s.Ftytul_osi_Y2);
    s.domyslny_wzor = enumValue(col("DEF_WZOR"), kNone, kLiniowa);
    s.nr_przyrz = cut(text("APARATURA").trimmed(), 80);
    s.param_pracy_przyrz = cut(text("PARAM_PRACY").trimmed(), 100);
    s.nazwy_zakr[zDolny] = cut(text("NAZWA_Z10").trimmed(), 10);
    s.nazwy_zakr[zGorny] = cut(text("NAZWA_Z90").trimmed(), 10);
    s.odrzucac = flagValue(col("ODRZUCAC"));
    s.uwagi = splitLines(text("UWAGI"));
    s.symbol = cut(text("SYMBOL").trimmed(), 20);
    int porownania = std::max(0, integerValue(col("ILE_POR_KART")));
    // A row can name a comparison without giving a count; a positive ID_POR1 then counts as one.
    if (porownania == 0 && integerValue(col("ID_POR1")) > 0)
        porownania = 1;
    s.ile_porown_kart = std::min(porownania, kMaxPorownan);
    // Columns with NULL are skipped, not counted: with a count of 2 and ID_POR1 NULL, ID_POR2 = 14
    // and ID_POR3 = 20, the result is 14 and 20. If too few columns are filled, the list ends up
    // shorter than ile_porown_kart, so code that walks it must go by its own size.
    for (int k = 1; k <= 8 && static_cast<int>(read.porownania.size()) < s.ile_porown_kart; ++k) {
        const QVariant idPor = col(QStringLiteral("ID_POR%1").arg(k));
        if (!idPor.isNull())
            read.porownania.push_back(idPor.toInt());
    }
    s.jak_KPS = enumValue(col("TYP_KPS"), jStezzAbsorb, jWpisBezposrednio);
    s.JedenPoziomRozstepu = flagValue(col("JEDEN_POZR"));
    read.kppBezwzgl = flagValue(col("KPP_BEZWGL"));
    // On NULL, read.zapis is left at its initial value instead of being set to 0.
    if (const QVariant zapis = col("DT_ZAPISU"); !zapis.isNull())
        read.zapis = zapis.toInt();
    s.RozstepProcnaWykr = flagValue(col("KPP_R_PROC"));
    s.jak_Odzysk = enumValue(col("TYP_ODZYSK"), zObjetosciRrow, zeStezPW);
    s.Rproc = numberValue(col("R_PROC"));
    s.Rbezwzgl = numberValue(col("R_BEZWGL"));
    s.b_do_KPS = numberValue(col("B_DO_KPS"));
    s.a_do_KPS = numberValue(col("A"));
    s.nietypowe_opcje_shewh = flagValue(col("NIETYP_OPCJE_SHEWH"));
    // Without the flag the options already in s stay as they are, even though OPCJE_WYKR_SHEWH is
    // written on each save.
    if (s.nietypowe_opcje_shewh) {
        s.Wewn_Opcje_wykr_shewh =
            ShewhartOptionsFromText(text("OPCJE_WYKR_SHEWH"), s.Wewn_Opcje_wykr_shewh);
    }
    return read;
}

} // namespace lomira
