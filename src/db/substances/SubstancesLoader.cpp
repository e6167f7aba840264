/*
 * Fills the program's list from WSKAZNIKI and METODYKI. load reads both tables into memory, looks
 * for substances that no method refers to, writes a default method for each of them and reads both
 * tables again. Only then are the methods attached to their substances and the result handed to
 * the list. Database errors are turned into warnings here, and the caller sees just true or false.
 */
#include "db/substances/SubstancesLoader.h"

#include "base/Prompt.h"
#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/substances/TListaWskaznikow.h"

#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace lomira {

namespace {

// Keeps the owning substance's id beside the method until assemble has matched the two.
struct MethodRow {
    int substanceId = 0;
    Tmetoda method;
};

QString text(const QSqlQuery& row, const char* column) {
    return textValue(row.value(QString::fromLatin1(column)));
}

double number(const QSqlQuery& row, const char* column) {
    return numberValue(row.value(QString::fromLatin1(column)));
}

bool flag(const QSqlQuery& row, const char* column) {
    return flagValue(row.value(QString::fromLatin1(column)));
}

TSubstan substanceFromRow(const QSqlQuery& row) {
    TSubstan substance;
    substance.id = row.value(QStringLiteral("ID")).toInt();
    // The name keeps its outer blanks, unlike the other texts read here; SimilarSubstances trims
    // it for itself.
    substance.nazwa = text(row, "NAZWA");
    substance.nazwa_dop = text(row, "NAZWA_DOP").trimmed();
    substance.nazwa_X = text(row, "NAZWA_X").trimmed();
    substance.jm = text(row, "JM_X").trimmed();
    // NULL converts to 0, which stands for no default method.
    substance.id_def_met = row.value(QStringLiteral("ID_METODY")).toInt();
    return substance;
}

MethodRow methodFromRow(const QSqlQuery& row) {
    MethodRow read;
    read.substanceId = row.value(QStringLiteral("ID_WSK")).toInt();
    Tmetoda& method = read.method;
    method.id = row.value(QStringLiteral("ID")).toInt();
    method.nazwa = text(row, "METODA").trimmed();
    method.aparatura = text(row, "APARATURA");
    method.nazwa_y = text(row, "NAZWA_Y").trimmed();
    method.jm_y = text(row, "JEDN_Y").trimmed();
    method.wykrywaln = number(row, "WYKRYWALN");
    method.oznaczaln = number(row, "OZNACZALN");
    method.zakr10 = number(row, "ZAKRES10");
    method.zakr90 = number(row, "ZAKRES90");
    method.sa_granice = flag(row, "SA_GRANICE");
    method.log = flag(row, "LOG");
    return read;
}

// Both tables as they are now, or nothing when one could not be read (the user
// has been told under the caption naming the table).
struct Tables {
    std::vector<TSubstan> substances;
    std::vector<MethodRow> methods;
};

std::optional<Tables> readTables(TDataM& dataModule, Prompt& prompt) {
    Tables tables;
    try {
        QSqlQuery rows = dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM WSKAZNIKI")));
        ReadRows(rows,
                 [&](const QSqlQuery& row) { tables.substances.push_back(substanceFromRow(row)); });
    } catch (const DatabaseError& error) {
        prompt.warning(QStringLiteral("Błąd podczas otwarcia tabeli wskaźników"), error.message());
        return std::nullopt;
    }
    // Each table has its own try block, because the caption of the warning depends on which one
    // failed.
    try {
        QSqlQuery rows = dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM METODYKI")));
        ReadRows(rows, [&](const QSqlQuery& row) { tables.methods.push_back(methodFromRow(row)); });
    } catch (const DatabaseError& error) {
        prompt.warning(QStringLiteral("Błąd podczas otwarcia tabeli metodyk"), error.message());
        return std::nullopt;
    }
    return tables;
}

// A method whose ID_WSK matches no substance is ignored here, and assemble drops it in the same
// way.
std::vector<int> substancesWithoutMethod(const Tables& tables) {
    std::vector<int> ids;
    for (const TSubstan& substance : tables.substances) {
        const bool hasMethod =
            std::any_of(tables.methods.begin(), tables.methods.end(),
                        [&](const MethodRow& row) { return row.substanceId == substance.id; });
        if (!hasMethod)
            ids.push_back(substance.id);
    }
    return ids;
}

// Takes the tables by value so that they can be altered and moved out. The methods of a substance
// keep the order in which they were read.
std::vector<TSubstan> assemble(Tables tables) {
    for (TSubstan& substance : tables.substances) {
        for (const MethodRow& row : tables.methods) {
            if (row.substanceId == substance.id)
                substance.metody.push_back(row.method);
        }
    }
    // A member of a parameter is not moved by a plain return; without std::move the whole vector
    // would be copied.
    return std::move(tables.substances);
}

} // namespace

// Writes all the missing methods in one transaction: if the third of five inserts fails, commit is
// not reached and none of the five stays.
bool SubstancesLoader::completeMissingMethods(const std::vector<int>& substanceIds) {
    try {
        WriteTransaction write(m_dataModule);
        for (const int substanceId : substanceIds) {
            const Result<int> id = m_dataModule.NextId(QStringLiteral("METODYKI"));
            // NextId reports a failure in its result, so it is rethrown to take the same way out
            // as a failed insert.
            if (!id)
                throw DatabaseError(id.error());
            m_dataModule.execute(
                SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA, NAZWA_Y) "
                                            "VALUES(:ID, :ID_WSK, :METODA, :NAZWA_Y)"))
                    .bind(QStringLiteral("ID"), *id)
                    .bind(QStringLiteral("ID_WSK"), substanceId)
                    .bind(QStringLiteral("METODA"), QStringLiteral("domyślna metoda"))
                    .bind(QStringLiteral("NAZWA_Y"), QStringLiteral("absorbancja")));
        }
        // Inside the try block, so that a failing commit is reported too and the success message
        // below is not shown.
        write.commit();
    } catch (const DatabaseError& error) {
        m_prompt.warning(QStringLiteral("Błąd podczas uzupełniania brakujących metodyk"),
                         error.message());
        return false;
    }
    m_prompt.information(QStringLiteral("Uzupełniono %1 brakujących metodyk w bazie wskaźników\n"
                                        "wpisano nowe metodyki z nazwą \"domyślna metodyka\"")
                             .arg(substanceIds.size()));
    return true;
}

bool SubstancesLoader::load(TListaWskaznikow& list) {
    std::optional<Tables> tables = readTables(m_dataModule, m_prompt);
    if (!tables)
        return false;
    // The missing ids are plain copies, so they stay valid when tables is assigned anew below.
    if (const std::vector<int> missing = substancesWithoutMethod(*tables); !missing.empty()) {
        if (!completeMissingMethods(missing))
            return false;
        // The new rows were written to the database only, so both tables are read again to pick
        // them up with the values the database now holds.
        tables = readTables(m_dataModule, m_prompt);
        if (!tables)
            return false;
    }
    // The list is touched only at this point, after the last step that can return false.
    list.setSubstances(assemble(std::move(*tables)));
    return true;
}

} // namespace lomira
