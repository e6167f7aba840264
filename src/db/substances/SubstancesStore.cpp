/*
 * Reads and writes substances, their methods and their standards, and lists a substance's studies.
 * Reads turn rows into plain records, with database NULLs kept as empty numbers and invalid dates
 * so that an update can write them back as NULL. Each write opens a WriteTransaction, runs its
 * statements and commits last, so a return or an exception before the commit leaves nothing
 * stored. New ids are drawn inside that same transaction. Deleting a substance or a method counts
 * what stands in the way, deletes under a condition and then looks again before it commits.
 */
#include "db/substances/SubstancesStore.h"

#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

#include <QSqlQuery>

namespace lomira {

namespace {

// Tests whether a value is present, not whether it is zero: 0.0 is stored as 0, while an empty
// optional becomes a null of type double and is stored as NULL. Binding a plain 0 for the empty
// case would turn "not given" into a measured value.
QVariant nullableNumber(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

// An invalid QDate is how the records hold a missing date, so it goes out as a null of type QDate.
QVariant nullableDate(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType::fromType<QDate>());
}

std::optional<double> readNumber(const QSqlQuery& row, const QString& column) {
    const QVariant value = row.value(column);
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

bool readFlag(const QSqlQuery& row, const QString& column) {
    return flagValue(row.value(column));
}

QString readText(const QSqlQuery& row, const QString& column) {
    return textValue(row.value(column));
}

// The records of one substance's rows that `sql` (with :IDW for the substance) selects.
template <typename Record, typename Read>
std::vector<Record> rowsOfSubstance(TDataM& dataModule, const QString& sql, int substanceId,
                                    Read read) {
    QSqlQuery rows = dataModule.select(SqlStatement(sql).bind(QStringLiteral("IDW"), substanceId));
    std::vector<Record> records;
    // Records keep the order in which the query returns its rows, so a caller that needs a fixed
    // order must ask for it in its SQL.
    ReadRows(rows, [&](const QSqlQuery& row) { records.push_back(read(row)); });
    return records;
}

// Binds the four text columns that insert and update share. The id is left to the caller because
// the two statements name it differently, :ID and :OLD_ID. The record's id_metody is not bound, so
// neither statement stores it.
SqlStatement substanceValues(const QString& text, const SubstanceRecord& substance) {
    return SqlStatement(text)
        .bind(QStringLiteral("NAZWA"), substance.nazwa)
        .bind(QStringLiteral("NAZWA_DOP"), substance.nazwa_dop)
        .bind(QStringLiteral("NAZWA_X"), substance.nazwa_x)
        .bind(QStringLiteral("JM_X"), substance.jm_x);
}

// Binds the seven values common to inserting and updating a method, so the text passed in must
// name all seven placeholders. The remarks, the limits and their flag are not among them:
// updateMethod adds these itself, and insertSubstance does not store them.
SqlStatement methodValues(const QString& text, const MethodRecord& method) {
    return SqlStatement(text)
        .bind(QStringLiteral("ID"), method.id)
        .bind(QStringLiteral("ID_WSK"), method.id_wsk)
        .bind(QStringLiteral("METODA"), method.metoda)
        .bind(QStringLiteral("APARATURA"), method.aparatura)
        .bind(QStringLiteral("NAZWA_Y"), method.nazwa_y)
        .bind(QStringLiteral("JEDN_Y"), method.jedn_y)
        .bind(QStringLiteral("LOG"), flagText(method.log));
}

} // namespace

// Turns a failed Result into the exception that the other database failures use, so callers need
// no separate error path. It is called with a WriteTransaction already open, and the throw leaves
// that transaction uncommitted.
int SubstancesStore::newId(const QString& table) {
    const Result<int> id = m_dataModule.NextId(table);
    if (!id)
        throw DatabaseError(id.error());
    return *id;
}

// Takes the first column of the first row, so the statement must select the number there. COUNT
// gives one row even when nothing matches.
int SubstancesStore::count(const SqlStatement& statement) {
    QSqlQuery row = m_dataModule.select(statement);
    return row.next() ? row.value(0).toInt() : 0;
}

// Without an ORDER BY the order is whatever the database gives. A NULL in ID_METODY becomes 0
// through toInt, which is the record's value for no default method.
std::vector<SubstanceRecord> SubstancesStore::readSubstances() {
    QSqlQuery rows = m_dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM WSKAZNIKI")));
    std::vector<SubstanceRecord> substances;
    ReadRows(rows, [&](const QSqlQuery& row) {
        substances.push_back(
            {row.value(QStringLiteral("ID")).toInt(), readText(row, QStringLiteral("NAZWA")),
             readText(row, QStringLiteral("NAZWA_DOP")), readText(row, QStringLiteral("NAZWA_X")),
             readText(row, QStringLiteral("JM_X")),
             row.value(QStringLiteral("ID_METODY")).toInt()});
    });
    return substances;
}

std::vector<MethodRecord> SubstancesStore::readMethods(int substanceId) {
    return rowsOfSubstance<MethodRecord>(
        m_dataModule, QStringLiteral("SELECT * FROM METODYKI WHERE ID_WSK= :IDW"), substanceId,
        [](const QSqlQuery& row) {
            MethodRecord method;
            method.id = row.value(QStringLiteral("ID")).toInt();
            method.id_wsk = row.value(QStringLiteral("ID_WSK")).toInt();
            method.metoda = readText(row, QStringLiteral("METODA"));
            method.aparatura = readText(row, QStringLiteral("APARATURA"));
            method.nazwa_y = readText(row, QStringLiteral("NAZWA_Y"));
            method.jedn_y = readText(row, QStringLiteral("JEDN_Y"));
            method.uwagi = readText(row, QStringLiteral("UWAGI"));
            method.log = readFlag(row, QStringLiteral("LOG"));
            method.sa_granice = readFlag(row, QStringLiteral("SA_GRANICE"));
            method.wykrywaln = readNumber(row, QStringLiteral("WYKRYWALN"));
            method.oznaczaln = readNumber(row, QStringLiteral("OZNACZALN"));
            method.zakres10 = readNumber(row, QStringLiteral("ZAKRES10"));
            method.zakres90 = readNumber(row, QStringLiteral("ZAKRES90"));
            return method;
        });
}

// Sorted by ID, unlike the methods, so the standards come back in the same order after one of them
// has been edited.
std::vector<StandardRecord> SubstancesStore::readStandards(int substanceId) {
    return rowsOfSubstance<StandardRecord>(
        m_dataModule, QStringLiteral("SELECT * FROM WZORCE WHERE ID_WSK= :IDW ORDER BY ID"),
        substanceId, [](const QSqlQuery& row) {
            StandardRecord standard;
            standard.id = row.value(QStringLiteral("ID")).toInt();
            standard.id_wsk = row.value(QStringLiteral("ID_WSK")).toInt();
            standard.symbol = readText(row, QStringLiteral("SYMBOL"));
            standard.firma = readText(row, QStringLiteral("FIRMA"));
            standard.wartosc = readNumber(row, QStringLiteral("WARTOSC"));
            standard.sd = readNumber(row, QStringLiteral("SD"));
            standard.u = readNumber(row, QStringLiteral("U"));
            // A NULL date comes out of toDate as an invalid QDate, the form that nullableDate
            // turns back into NULL.
            standard.data_wyd = row.value(QStringLiteral("DATA_WYD")).toDate();
            standard.data_wazn = row.value(QStringLiteral("DATA_WAZN")).toDate();
            standard.atest = readText(row, QStringLiteral("ATEST"));
            standard.certyf = readFlag(row, QStringLiteral("CERTYF"));
            // These two are only read: updateStandard does not name their columns, so a change
            // made to them in the record is not stored.
            standard.r = readNumber(row, QStringLiteral("R"));
            standard.rproc = readNumber(row, QStringLiteral("RPROC"));
            return standard;
        });
}

// Columns are read by position, 0 for DATA and 1 for TYP, so the SELECT list and the lambda must
// change together. There is one entry per study, with repeated dates and types kept.
std::vector<StudyEntry> SubstancesStore::studiesOfSubstance(int substanceId) {
    return rowsOfSubstance<StudyEntry>(
        m_dataModule, QStringLiteral("SELECT DATA, TYP FROM BADANIA WHERE ID_WSK = :IDW"),
        substanceId, [](const QSqlQuery& row) {
            return StudyEntry{row.value(0).toDate(), row.value(1).toInt()};
        });
}

// Both rows go into one transaction, so a failure on the method also takes back the substance and
// none is left without a method. The id fields of the two records passed in are ignored. No
// default method is stored either; that takes a call to setDefaultMethod.
NewSubstanceIds SubstancesStore::insertSubstance(const SubstanceRecord& substance,
                                                 const MethodRecord& method) {
    WriteTransaction write(m_dataModule);
    // Braced initialisation evaluates from left to right, so the substance id is drawn before the
    // method id.
    NewSubstanceIds ids{newId(QStringLiteral("WSKAZNIKI")), newId(QStringLiteral("METODYKI"))};
    m_dataModule.execute(
        substanceValues(QStringLiteral("INSERT INTO WSKAZNIKI\n(ID,NAZWA,NAZWA_DOP,NAZWA_X,JM_X)\n"
                                       "VALUES\n(:ID,:NAZWA,:NAZWA_DOP,:NAZWA_X,:JM_X)"),
                        substance)
            .bind(QStringLiteral("ID"), ids.substanceId));
    // Works on a copy because the link between the rows exists only now: with new ids 12 and 40,
    // the method is stored as ID 40 with ID_WSK 12, whatever the caller's record held.
    MethodRecord first = method;
    first.id = ids.methodId;
    first.id_wsk = ids.substanceId;
    m_dataModule.execute(
        methodValues(QStringLiteral("INSERT INTO METODYKI\n(ID,ID_WSK,METODA,NAZWA_Y,JEDN_Y,LOG,"
                                    "APARATURA)\nVALUES\n(:ID,:ID_WSK,:METODA,:NAZWA_Y,:JEDN_Y,"
                                    ":LOG,:APARATURA)"),
                     first));
    write.commit();
    return ids;
}

// ID_METODY is not in the SET list, so saving the names leaves the default method alone, even when
// the record's id_metody is out of date.
void SubstancesStore::updateSubstance(const SubstanceRecord& substance) {
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(
        substanceValues(
            QStringLiteral("UPDATE WSKAZNIKI SET NAZWA = :NAZWA, NAZWA_DOP = :NAZWA_DOP, "
                           "NAZWA_X = :NAZWA_X, JM_X = :JM_X WHERE ID = :OLD_ID"),
            substance)
            .bind(QStringLiteral("OLD_ID"), substance.id));
    write.commit();
}

// Asked on its own, this answer holds only for the moment of the count, which is why
// deleteSubstance asks again inside its transaction.
Deletion SubstancesStore::checkSubstanceDeletion(int substanceId) {
    const int studies =
        count(SqlStatement(QStringLiteral("SELECT count(id) FROM BADANIA WHERE ID_WSK = :ID"))
                  .bind(QStringLiteral("ID"), substanceId));
    if (studies > 0)
        return {Deletion::Outcome::HasStudies, studies};
    return {};
}

Deletion SubstancesStore::deleteSubstance(int substanceId) {
    WriteTransaction write(m_dataModule);
    Deletion check = checkSubstanceDeletion(substanceId);
    if (!check.allowed())
        return check;
    // The database deletes the methods, standards and (had any come in since
    // the count) the studies of a deleted substance, so the delete itself
    // refuses a substance that has studies.
    m_dataModule.execute(
        SqlStatement(QStringLiteral("DELETE FROM WSKAZNIKI WHERE ID = :ID AND NOT EXISTS "
                                    "(SELECT 1 FROM BADANIA WHERE ID_WSK = :ID_B)"))
            .bind(QStringLiteral("ID"), substanceId)
            .bind(QStringLiteral("ID_B"), substanceId));
    // A delete stopped by its NOT EXISTS condition removes no row and is not an SQL error, so the
    // count is repeated. If it now finds one study, the caller gets HasStudies with 1 and the
    // transaction ends without a commit.
    check = checkSubstanceDeletion(substanceId);
    if (!check.allowed())
        return check;
    write.commit();
    return {};
}

// Columns that the INSERT does not name, such as METODA, APARATURA and the limits, take the
// table's defaults until updateMethod writes them.
int SubstancesStore::addMethod(int substanceId) {
    WriteTransaction write(m_dataModule);
    const int id = newId(QStringLiteral("METODYKI"));
    m_dataModule.execute(
        SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, NAZWA_Y, LOG, SA_GRANICE) "
                                    "VALUES (:ID, :ID_WSK, :NAZWA_Y, :LOG, :SA_GRANICE)"))
            .bind(QStringLiteral("ID"), id)
            .bind(QStringLiteral("ID_WSK"), substanceId)
            .bind(QStringLiteral("NAZWA_Y"), QStringLiteral("absorbancja"))
            .bind(QStringLiteral("LOG"), flagText(false))
            .bind(QStringLiteral("SA_GRANICE"), flagText(false)));
    write.commit();
    return id;
}

// ID_WSK serves as a condition and is not set, so a method cannot be moved to another substance
// this way. Every other field is overwritten, so the record should come complete from readMethods;
// an empty limit clears the stored one.
void SubstancesStore::updateMethod(const MethodRecord& method) {
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(
        methodValues(QStringLiteral("UPDATE METODYKI SET METODA = :METODA, APARATURA = :APARATURA, "
                                    "NAZWA_Y = :NAZWA_Y, JEDN_Y = :JEDN_Y, LOG = :LOG, "
                                    "UWAGI = :UWAGI, SA_GRANICE = :SA_GRANICE, "
                                    "WYKRYWALN = :WYKRYWALN, OZNACZALN = :OZNACZALN, "
                                    "ZAKRES10 = :ZAKRES10, ZAKRES90 = :ZAKRES90 "
                                    "WHERE ID = :ID AND ID_WSK = :ID_WSK"),
                     method)
            .bind(QStringLiteral("UWAGI"), method.uwagi)
            .bind(QStringLiteral("SA_GRANICE"), flagText(method.sa_granice))
            .bind(QStringLiteral("WYKRYWALN"), nullableNumber(method.wykrywaln))
            .bind(QStringLiteral("OZNACZALN"), nullableNumber(method.oznaczaln))
            .bind(QStringLiteral("ZAKRES10"), nullableNumber(method.zakres10))
            .bind(QStringLiteral("ZAKRES90"), nullableNumber(method.zakres90)));
    write.commit();
}

// Studies are looked at first, so a substance's only method that also has studies is reported as
// HasStudies with their number, not as OnlyMethod.
Deletion SubstancesStore::checkMethodDeletion(int methodId, int substanceId) {
    const int studies =
        count(SqlStatement(QStringLiteral("SELECT COUNT(ID) FROM BADANIA WHERE ID_METODY = :ID"))
                  .bind(QStringLiteral("ID"), methodId));
    if (studies > 0)
        return {Deletion::Outcome::HasStudies, studies};
    const int methods =
        count(SqlStatement(QStringLiteral("select count(*) from METODYKI WHERE ID_WSK = :IDW"))
                  .bind(QStringLiteral("IDW"), substanceId));
    // The count includes the method to be deleted: with 2 methods one would remain and the
    // deletion may go on, with 1 the substance would be left without any.
    if (methods <= 1)
        return {Deletion::Outcome::OnlyMethod, 0};
    return {};
}

Deletion SubstancesStore::deleteMethod(int methodId, int substanceId) {
    WriteTransaction write(m_dataModule);
    Deletion check = checkMethodDeletion(methodId, substanceId);
    if (!check.allowed())
        return check;
    // Studies follow their method out of the database, so the delete refuses a
    // method that has gained a study since the count.
    m_dataModule.execute(
        SqlStatement(
            QStringLiteral("DELETE FROM METODYKI WHERE ID = :ID AND ID_WSK = :IDW "
                           "AND NOT EXISTS (SELECT 1 FROM BADANIA WHERE ID_METODY = :ID_B)"))
            .bind(QStringLiteral("ID"), methodId)
            .bind(QStringLiteral("IDW"), substanceId)
            .bind(QStringLiteral("ID_B"), methodId));
    // Looks for the method's own row, since a conditional delete that matched nothing raises no
    // error. Only when the row is gone does the method reach the commit.
    const int left =
        count(SqlStatement(QStringLiteral("SELECT COUNT(*) FROM METODYKI WHERE ID = :ID"))
                  .bind(QStringLiteral("ID"), methodId));
    if (left > 0)
        return checkMethodDeletion(methodId, substanceId);
    write.commit();
    return {};
}

// The only place in this class that writes ID_METODY. The id is stored as given, so the caller
// must pass a method that belongs to this substance.
void SubstancesStore::setDefaultMethod(int substanceId, int methodId) {
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(
        SqlStatement(QStringLiteral("UPDATE WSKAZNIKI SET ID_METODY = :IDM WHERE ID = :ID"))
            .bind(QStringLiteral("IDM"), methodId)
            .bind(QStringLiteral("ID"), substanceId));
    write.commit();
}

// Stores just the ids and the symbol; the remaining fields are filled in by a later updateStandard
// with the id returned here.
int SubstancesStore::addStandard(int substanceId) {
    WriteTransaction write(m_dataModule);
    const int id = newId(QStringLiteral("WZORCE"));
    m_dataModule.execute(
        SqlStatement(QStringLiteral(
                         "INSERT INTO WZORCE (ID, ID_WSK, SYMBOL) VALUES (:ID, :ID_WSK, :SYMBOL)"))
            .bind(QStringLiteral("ID"), id)
            .bind(QStringLiteral("ID_WSK"), substanceId)
            .bind(QStringLiteral("SYMBOL"), QString()));
    write.commit();
    return id;
}

// Overwrites all nine columns it names, so a field left empty in the record clears the stored
// value. ID_WSK, R and RPROC are not named and keep what the row holds.
void SubstancesStore::updateStandard(const StandardRecord& standard) {
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(
        SqlStatement(QStringLiteral("UPDATE WZORCE SET SYMBOL = :SYMBOL, FIRMA = :FIRMA, "
                                    "WARTOSC = :WARTOSC, SD = :SD, U = :U, DATA_WYD = :DATA_WYD, "
                                    "DATA_WAZN = :DATA_WAZN, ATEST = :ATEST, CERTYF = :CERTYF "
                                    "WHERE ID = :OLD_ID"))
            .bind(QStringLiteral("SYMBOL"), standard.symbol)
            .bind(QStringLiteral("FIRMA"), standard.firma)
            .bind(QStringLiteral("WARTOSC"), nullableNumber(standard.wartosc))
            .bind(QStringLiteral("SD"), nullableNumber(standard.sd))
            .bind(QStringLiteral("U"), nullableNumber(standard.u))
            .bind(QStringLiteral("DATA_WYD"), nullableDate(standard.data_wyd))
            .bind(QStringLiteral("DATA_WAZN"), nullableDate(standard.data_wazn))
            .bind(QStringLiteral("ATEST"), standard.atest)
            .bind(QStringLiteral("CERTYF"), flagText(standard.certyf))
            .bind(QStringLiteral("OLD_ID"), standard.id));
    write.commit();
}

// Goes by the id alone and counts no studies first, so unlike the other two deletions it has no
// refusal to return.
void SubstancesStore::deleteStandard(int standardId) {
    WriteTransaction write(m_dataModule);
    m_dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM WZORCE WHERE ID = :OLD_ID"))
                             .bind(QStringLiteral("OLD_ID"), standardId));
    write.commit();
}

} // namespace lomira
