/*
 * Deletes the rows tied to one study id by running a list of statements inside a single
 * transaction, and turns a database error into a failure status.
 */
#include "db/study/StudyDelete.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

namespace lomira {

Status UsunBadanie(TDataM& dataModule, int id) {
    // The trigger of BADANIA takes the calculation sets but not their values.
    return UsunWJednejTransakcji(
        dataModule,
        {"DELETE FROM OBLICZ1 WHERE ID_BAD = :ID", "DELETE FROM BADANIA WHERE ID = :ID"}, id);
}

Status UsunWJednejTransakcji(TDataM& dataModule, std::initializer_list<const char*> statements,
                             int id) {
    try {
        WriteTransaction transaction(dataModule);
        // The statements run in list order, so rows that depend on others belong first.
        for (const char* sql : statements) {
            dataModule.execute(
                SqlStatement(QString::fromLatin1(sql)).bind(QStringLiteral("ID"), id));
        }
        // Reached only when each statement succeeded; an error skips it.
        transaction.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

} // namespace lomira
