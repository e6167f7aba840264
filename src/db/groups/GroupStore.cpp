/*
 * Turns groups of cards, their members and card statistics into parameterised SQL on GRUPY,
 * SKLADN_GRUP and BADANIA, and turns the rows back into structs. Row writes go through
 * inOneTransaction and reads through reading; both convert a DatabaseError into a failed return
 * value, so callers test the result instead of catching. bindGroup and groupOf are the two
 * directions of one column mapping and have to stay in step with kColumns. A group needs the id
 * that Create gives it before SaveMembers or SaveResults can address its member rows. StaleCards
 * and SaveCardStatistics meet in DT_OBLICZ: the first selects by it, the second sets it.
 */
#include "db/groups/GroupStore.h"

#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

#include <QSqlQuery>

namespace lomira {

namespace {

// An empty optional becomes a NULL that still carries the type Double, so "no value" is stored
// apart from a real 0.0. optionalNumber is the inverse used when the row is read.
QVariant optionalValue(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalNumber(const QVariant& v) {
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

// An invalid QDate is stored as NULL; toDate() on that NULL gives an invalid QDate again, so an
// unset date survives the round trip.
QVariant dateValue(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Fills the 21 placeholders shared by the INSERT of Create and the UPDATE of Save, which is why
// both statements use the column names as parameter names. A new column has to be added here, in
// kColumns, in groupOf and in both statements. The statement is taken by value and handed back
// with its bindings, so a temporary can be passed in.
SqlStatement bindGroup(SqlStatement s, const TGrupaKart& g) {
    return s.bind(QStringLiteral("ID"), g.id)
        .bind(QStringLiteral("TYP"), static_cast<int>(g.typ))
        .bind(QStringLiteral("ID_WSK"), g.idWsk)
        .bind(QStringLiteral("ID_METODY"), g.idMetody)
        .bind(QStringLiteral("OPC_ZEROWA"), g.opcZerowa)
        .bind(QStringLiteral("ID_WZORCA"), g.idWzorca)
        .bind(QStringLiteral("SYMBOL_WZ"), g.symbolWz.left(120))
        .bind(QStringLiteral("ID_KARTY_Z"), g.idKartyZ)
        .bind(QStringLiteral("DANE_KARTY"), g.daneKarty.left(120))
        .bind(QStringLiteral("SREDNIA"), optionalValue(g.srednia))
        .bind(QStringLiteral("SD"), optionalValue(g.sd))
        .bind(QStringLiteral("N_POCZ"), g.nPocz)
        .bind(QStringLiteral("OPIS"), g.opis.left(120))
        .bind(QStringLiteral("DATA"), dateValue(g.data))
        .bind(QStringLiteral("P"), g.P)
        .bind(QStringLiteral("WYLICZ_SR"), optionalValue(g.wyliczSr))
        .bind(QStringLiteral("WYLICZ_SD"), optionalValue(g.wyliczSd))
        .bind(QStringLiteral("SREDNIA_G"), optionalValue(g.sredniaG))
        .bind(QStringLiteral("SD_G"), optionalValue(g.sdG))
        .bind(QStringLiteral("WYLICZ_SRG"), optionalValue(g.wyliczSrG))
        .bind(QStringLiteral("WYLICZ_SDG"), optionalValue(g.wyliczSdG));
}

// One column list serves the INSERT and both SELECTs. In the INSERT its order must match the order
// of the VALUES placeholders; groupOf looks columns up by name and does not depend on the order.
const QString kColumns = QStringLiteral(
    "ID, TYP, ID_WSK, ID_METODY, OPC_ZEROWA, ID_WZORCA, SYMBOL_WZ, ID_KARTY_Z, DANE_KARTY, "
    "SREDNIA, SD, N_POCZ, OPIS, DATA, P, WYLICZ_SR, WYLICZ_SD, SREDNIA_G, SD_G, WYLICZ_SRG, "
    "WYLICZ_SDG");

// Inverse of bindGroup for the current row of a query that selected kColumns. The optional fields
// keep NULL as an empty optional.
TGrupaKart groupOf(const QSqlQuery& row) {
    const ColumnsByName col(row);
    TGrupaKart g;
    g.id = integerValue(col("ID"));
    const int typ = integerValue(col("TYP"));
    // The stored number is checked against the enum's range before the cast, both ends included,
    // so a TYP outside cShewhart..cKartaOdzysku reads as cShewhart instead of becoming an enum
    // value no other code expects. Saving such a group afterwards writes the replacement type
    // back.
    g.typ = typ >= cShewhart && typ <= cKartaOdzysku ? static_cast<Ttyp_danych>(typ) : cShewhart;
    g.idWsk = integerValue(col("ID_WSK"));
    g.idMetody = integerValue(col("ID_METODY"));
    g.opcZerowa = integerValue(col("OPC_ZEROWA"));
    g.idWzorca = integerValue(col("ID_WZORCA"));
    g.symbolWz = textValue(col("SYMBOL_WZ"));
    g.idKartyZ = integerValue(col("ID_KARTY_Z"));
    g.daneKarty = textValue(col("DANE_KARTY"));
    g.srednia = optionalNumber(col("SREDNIA"));
    g.sd = optionalNumber(col("SD"));
    g.nPocz = integerValue(col("N_POCZ"));
    g.opis = textValue(col("OPIS"));
    g.data = col("DATA").toDate();
    g.P = integerValue(col("P"));
    g.wyliczSr = optionalNumber(col("WYLICZ_SR"));
    g.wyliczSd = optionalNumber(col("WYLICZ_SD"));
    g.sredniaG = optionalNumber(col("SREDNIA_G"));
    g.sdG = optionalNumber(col("SD_G"));
    g.wyliczSrG = optionalNumber(col("WYLICZ_SRG"));
    g.wyliczSdG = optionalNumber(col("WYLICZ_SDG"));
    return g;
}

// Runs the statements in one transaction; the engine's text on failure.
template <typename Write> Status inOneTransaction(TDataM& dataModule, Write write) {
    // The transaction lives inside the try block, so when write() or commit() throws it is
    // destroyed before the handler builds the failure. Exceptions other than DatabaseError pass
    // through to the caller.
    try {
        WriteTransaction transaction(dataModule);
        write();
        // Reached only when write() returned normally; a statement that throws skips the commit
        // for everything the callback did before it.
        transaction.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

// Counterpart of inOneTransaction for queries. T is named by the caller because it cannot be
// deduced from the callback, whose return value is converted to Result<T>.
template <typename T, typename Read> Result<T> reading(Read read) {
    try {
        return read();
    } catch (const DatabaseError& error) {
        return Result<T>::failure(error.message());
    }
}

} // namespace

// The id is drawn before the transaction starts, so a failed INSERT does not hand the same step
// back to the caller: grupa stays unchanged and a retry asks for an id again.
Result<int> GroupStore::Create(TGrupaKart& grupa) {
    const Result<int> id = m_dataModule.NextId(QStringLiteral("GRUPY"));
    if (!id)
        return id;
    // The id goes into a copy first. Were it set on grupa directly, a failed INSERT would leave
    // the caller holding an id that no row has.
    TGrupaKart row = grupa;
    row.id = *id;
    const Status stored = inOneTransaction(m_dataModule, [&] {
        m_dataModule.execute(bindGroup(
            SqlStatement(QStringLiteral("INSERT INTO GRUPY (") + kColumns +
                         QStringLiteral(") VALUES (:ID, :TYP, :ID_WSK, :ID_METODY, :OPC_ZEROWA, "
                                        ":ID_WZORCA, :SYMBOL_WZ, :ID_KARTY_Z, :DANE_KARTY, "
                                        ":SREDNIA, :SD, :N_POCZ, :OPIS, :DATA, :P, :WYLICZ_SR, "
                                        ":WYLICZ_SD, :SREDNIA_G, :SD_G, :WYLICZ_SRG, "
                                        ":WYLICZ_SDG)")),
            row));
    });
    if (!stored)
        return Result<int>::failure(stored.error());
    // Set only after the commit, so a changed grupa.id means that the row is stored.
    grupa.id = *id;
    return *id;
}

// Overwrites every column except the key, the computed WYLICZ_ values included. A grupa with
// outdated or empty results therefore replaces stored ones; SaveResults is the narrower write for
// results alone.
Status GroupStore::Save(const TGrupaKart& grupa) {
    return inOneTransaction(m_dataModule, [&] {
        m_dataModule.execute(bindGroup(
            SqlStatement(QStringLiteral(
                "UPDATE GRUPY SET TYP = :TYP, ID_WSK = :ID_WSK, ID_METODY = :ID_METODY, "
                "OPC_ZEROWA = :OPC_ZEROWA, ID_WZORCA = :ID_WZORCA, SYMBOL_WZ = :SYMBOL_WZ, "
                "ID_KARTY_Z = :ID_KARTY_Z, DANE_KARTY = :DANE_KARTY, SREDNIA = :SREDNIA, "
                "SD = :SD, N_POCZ = :N_POCZ, OPIS = :OPIS, DATA = :DATA, P = :P, "
                "WYLICZ_SR = :WYLICZ_SR, WYLICZ_SD = :WYLICZ_SD, SREDNIA_G = :SREDNIA_G, "
                "SD_G = :SD_G, WYLICZ_SRG = :WYLICZ_SRG, WYLICZ_SDG = :WYLICZ_SDG WHERE ID = :ID")),
            grupa));
    });
}

// A missing row is a success holding an empty optional, while a failure means the database raised
// an error. Callers need both tests before they use the group.
Result<std::optional<TGrupaKart>> GroupStore::Read(int id) {
    return reading<std::optional<TGrupaKart>>([&]() -> std::optional<TGrupaKart> {
        QSqlQuery rows =
            m_dataModule.select(SqlStatement(QStringLiteral("SELECT ") + kColumns +
                                             QStringLiteral(" FROM GRUPY WHERE ID = :ID"))
                                    .bind(QStringLiteral("ID"), id));
        std::optional<TGrupaKart> found;
        ReadRows(rows, [&found](const QSqlQuery& row) { found = groupOf(row); });
        return found;
    });
}

Result<std::vector<TGrupaKart>> GroupStore::List(std::optional<Ttyp_danych> typ,
                                                 std::optional<int> idWsk) {
    // With both filters set the text becomes "... FROM GRUPY WHERE TYP = :TYP AND ID_WSK = :ID_WSK
    // ORDER BY DATA, ID"; with neither, the WHERE disappears too. ID in the ordering keeps groups
    // of the same date in a fixed order.
    return reading<std::vector<TGrupaKart>>([&] {
        // Each filter is a fixed condition with a bound value, or left out as a whole.
        QStringList conditions;
        if (typ)
            conditions << QStringLiteral("TYP = :TYP");
        if (idWsk)
            conditions << QStringLiteral("ID_WSK = :ID_WSK");
        SqlStatement s(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM GRUPY") +
                       (conditions.isEmpty() ? QString()
                                             : QStringLiteral(" WHERE ") +
                                                   conditions.join(QStringLiteral(" AND "))) +
                       QStringLiteral(" ORDER BY DATA, ID"));
        // These tests repeat the ones that built the conditions, so a value is bound exactly when
        // its placeholder is in the text. Change the two places together.
        if (typ)
            s.bind(QStringLiteral("TYP"), static_cast<int>(*typ));
        if (idWsk)
            s.bind(QStringLiteral("ID_WSK"), *idWsk);
        QSqlQuery rows = m_dataModule.select(s);
        std::vector<TGrupaKart> groups;
        ReadRows(rows, [&groups](const QSqlQuery& row) { groups.push_back(groupOf(row)); });
        return groups;
    });
}

Status GroupStore::Delete(int id) {
    // The trigger of GRUPY takes the members with the group.
    return inOneTransaction(m_dataModule, [&] {
        // Only the GRUPY row is named here. Without the trigger the rows of SKLADN_GRUP would need
        // a DELETE of their own in this same transaction.
        m_dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM GRUPY WHERE ID = :ID"))
                                 .bind(QStringLiteral("ID"), id));
    });
}

// Reads cards from BADANIA, not stored members, so both rejection flags keep their default of
// false. The group needs no id yet; its type, substance and method are enough.
Result<std::vector<TSkladnikGrupy>> GroupStore::Candidates(const TGrupaKart& grupa) {
    return reading<std::vector<TSkladnikGrupy>>([&] {
        QSqlQuery rows = m_dataModule.select(
            SqlStatement(QStringLiteral("SELECT ID, DATA, SYMBOL, NAZWISKO, ID_OSOBY FROM BADANIA "
                                        "WHERE (TYP = :TYP) AND (ID_WSK = :W) AND "
                                        "(ID_METODY = :M) ORDER BY DATA, ID"))
                .bind(QStringLiteral("TYP"), static_cast<int>(grupa.typ))
                .bind(QStringLiteral("W"), grupa.idWsk)
                .bind(QStringLiteral("M"), grupa.idMetody));
        std::vector<TSkladnikGrupy> cards;
        ReadRows(rows, [&cards](const QSqlQuery& row) {
            const ColumnsByName col(row);
            TSkladnikGrupy c;
            c.idKarty = integerValue(col("ID"));
            c.data = col("DATA").toDate();
            c.symbol = textValue(col("SYMBOL"));
            c.nazwisko = textValue(col("NAZWISKO")).trimmed();
            c.idOsoby = integerValue(col("ID_OSOBY"));
            cards.push_back(c);
        });
        return cards;
    });
}

// Ordering by NR brings back the sequence that SaveMembers numbered.
Result<std::vector<TSkladnikGrupy>> GroupStore::Members(int idGrupy) {
    return reading<std::vector<TSkladnikGrupy>>([&] {
        QSqlQuery rows = m_dataModule.select(
            SqlStatement(QStringLiteral("SELECT ID_KARTY, DATA, SYMBOL, ID_OSOBY, ODRZUC_SRE, "
                                        "ODRZUC_ODC FROM SKLADN_GRUP WHERE ID_GRUPY = :ID "
                                        "ORDER BY NR"))
                .bind(QStringLiteral("ID"), idGrupy));
        std::vector<TSkladnikGrupy> members;
        ReadRows(rows, [&members](const QSqlQuery& row) {
            const ColumnsByName col(row);
            // The values are matched to the fields of TSkladnikGrupy by position, so reordering
            // that struct changes their meaning here. A flag is true only for a stored 1, and
            // nazwisko stays empty because this query does not select it.
            members.push_back({integerValue(col("ID_KARTY")), col("DATA").toDate(),
                               textValue(col("SYMBOL")), integerValue(col("ID_OSOBY")),
                               integerValue(col("ODRZUC_SRE")) == 1,
                               integerValue(col("ODRZUC_ODC")) == 1, QString()});
        });
        return members;
    });
}

// Old rows go and new ones come in a single transaction, so a failed insert also leaves the delete
// uncommitted. An empty list simply leaves the group without members. The GRUPY row itself is not
// touched, so changes to it need Save.
Status GroupStore::SaveMembers(const TGrupaKart& grupa,
                               const std::vector<TSkladnikGrupy>& members) {
    return inOneTransaction(m_dataModule, [&] {
        m_dataModule.execute(
            SqlStatement(QStringLiteral("DELETE FROM SKLADN_GRUP WHERE ID_GRUPY = :ID"))
                .bind(QStringLiteral("ID"), grupa.id));
        const QString insert = QStringLiteral(
            "INSERT INTO SKLADN_GRUP (ID_GRUPY, ID_WSK, ID_METODY, NR, ID_KARTY, DATA, SYMBOL, "
            "ID_OSOBY, ODRZUC_SRE, ODRZUC_ODC) VALUES (:ID_GRUPY, :ID_WSK, :ID_METODY, :NR, "
            ":ID_KARTY, :DATA, :SYMBOL, :ID_OSOBY, :ODRZUC_SRE, :ODRZUC_ODC)");
        // Prepared once and reused for each member; the SqlStatement made in the loop has the same
        // text and supplies that member's values.
        QSqlQuery prepared = m_dataModule.prepare(insert);
        // Raised before each binding, so three members get NR 1, 2 and 3 in list order.
        int nr = 0;
        for (const TSkladnikGrupy& m : members) {
            m_dataModule.executePrepared(
                prepared, SqlStatement(insert)
                              .bind(QStringLiteral("ID_GRUPY"), grupa.id)
                              .bind(QStringLiteral("ID_WSK"), grupa.idWsk)
                              .bind(QStringLiteral("ID_METODY"), grupa.idMetody)
                              .bind(QStringLiteral("NR"), ++nr)
                              .bind(QStringLiteral("ID_KARTY"), m.idKarty)
                              .bind(QStringLiteral("DATA"), dateValue(m.data))
                              .bind(QStringLiteral("SYMBOL"), m.symbol.left(40))
                              .bind(QStringLiteral("ID_OSOBY"), m.idOsoby)
                              .bind(QStringLiteral("ODRZUC_SRE"), m.odrzucSre ? 1 : 0)
                              .bind(QStringLiteral("ODRZUC_ODC"), m.odrzucOdc ? 1 : 0));
        }
    });
}

// IS NULL needs its own test because a comparison with NULL is never true in SQL, and the test for
// 0 catches a card whose DT_ZAPISU is 0 as well. A card saved at 120 and computed at 100 is
// listed; one computed at 120 is not, since the comparison is strict.
Result<std::vector<NieaktualnaKarta>> GroupStore::StaleCards(const TGrupaKart& grupa) {
    return reading<std::vector<NieaktualnaKarta>>([&] {
        QSqlQuery rows = m_dataModule.select(
            SqlStatement(
                QStringLiteral("SELECT ID, DT_ZAPISU FROM BADANIA WHERE TYP = :TYP AND ID_WSK = "
                               ":ID_WSK AND ID_METODY = :ID_METODY AND (DT_OBLICZ IS NULL OR "
                               "DT_OBLICZ = 0 OR DT_OBLICZ < DT_ZAPISU) ORDER BY DATA, ID"))
                .bind(QStringLiteral("TYP"), static_cast<int>(grupa.typ))
                .bind(QStringLiteral("ID_WSK"), grupa.idWsk)
                .bind(QStringLiteral("ID_METODY"), grupa.idMetody));
        std::vector<NieaktualnaKarta> cards;
        ReadRows(rows, [&cards](const QSqlQuery& row) {
            // Read by position: column 0 is ID and column 1 is DT_ZAPISU, where a NULL converts to
            // 0. The order in the SELECT has to stay as it is.
            cards.push_back({row.value(0).toInt(), row.value(1).toInt()});
        });
        return cards;
    });
}

// DT_OBLICZ is written in the same UPDATE as the figures, so a card cannot look up to date with
// old values. StaleCards stops listing it only if dtObliczenia is nonzero and not below the card's
// DT_ZAPISU. Without gornyZakres the upper-range columns are set to NULL, which also clears
// earlier values.
Status GroupStore::SaveCardStatistics(int idKarty, const CardSummary& summary, bool gornyZakres,
                                      int dtObliczenia) {
    return inOneTransaction(m_dataModule, [&] {
        m_dataModule.execute(
            SqlStatement(QStringLiteral("UPDATE BADANIA SET SREDNIA = :SREDNIA, ODCHYL = :ODCHYL, "
                                        "SREDNIA_G = :SREDNIA_G, ODCHYL_G = :ODCHYL_G, "
                                        "DT_OBLICZ = :DT_OBLICZ WHERE ID = :ID"))
                .bind(QStringLiteral("SREDNIA"), summary.srednia)
                .bind(QStringLiteral("ODCHYL"), summary.odchyl)
                .bind(QStringLiteral("SREDNIA_G"),
                      optionalValue(gornyZakres ? std::optional(summary.srednia_g) : std::nullopt))
                .bind(QStringLiteral("ODCHYL_G"),
                      optionalValue(gornyZakres ? std::optional(summary.odchyl_g) : std::nullopt))
                .bind(QStringLiteral("DT_OBLICZ"), dtObliczenia)
                .bind(QStringLiteral("ID"), idKarty));
    });
}

// Writes results only: start values, membership and NR stay as stored. An empty result is stored
// as NULL and so erases an earlier one.
Status GroupStore::SaveResults(const TGrupaKart& grupa,
                               const std::vector<TSkladnikGrupy>& members) {
    return inOneTransaction(m_dataModule, [&] {
        m_dataModule.execute(
            SqlStatement(QStringLiteral("UPDATE GRUPY SET WYLICZ_SR = :SR, WYLICZ_SD = :SD, "
                                        "WYLICZ_SRG = :SRG, WYLICZ_SDG = :SDG WHERE ID = :ID"))
                .bind(QStringLiteral("SR"), optionalValue(grupa.wyliczSr))
                .bind(QStringLiteral("SD"), optionalValue(grupa.wyliczSd))
                .bind(QStringLiteral("SRG"), optionalValue(grupa.wyliczSrG))
                .bind(QStringLiteral("SDG"), optionalValue(grupa.wyliczSdG))
                .bind(QStringLiteral("ID"), grupa.id));
        // Rows are found by group and card id, so this updates members already stored by
        // SaveMembers and adds none. Sharing the transaction with the group row keeps the flags
        // consistent with the values computed from them.
        for (const TSkladnikGrupy& m : members)
            m_dataModule.execute(
                SqlStatement(QStringLiteral("UPDATE SKLADN_GRUP SET ODRZUC_SRE = :SRE, "
                                            "ODRZUC_ODC = :ODC WHERE ID_GRUPY = :ID AND "
                                            "ID_KARTY = :KARTA"))
                    .bind(QStringLiteral("SRE"), m.odrzucSre ? 1 : 0)
                    .bind(QStringLiteral("ODC"), m.odrzucOdc ? 1 : 0)
                    .bind(QStringLiteral("ID"), grupa.id)
                    .bind(QStringLiteral("KARTA"), m.idKarty));
    });
}

} // namespace lomira
