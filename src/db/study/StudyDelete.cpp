#include "db/study/StudyDelete.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

namespace lomira {

Status UsunBadanie(TDataM& dataModule, int id) {
    try {
        WriteTransaction transaction(dataModule);
        // The trigger of BADANIA takes the calculation sets but not their values.
        for (const char* sql : {"DELETE FROM OBLICZ1 WHERE ID_BAD = :ID",
                                "DELETE FROM BADANIA WHERE ID = :ID"}) {
            dataModule.execute(
                SqlStatement(QString::fromLatin1(sql)).bind(QStringLiteral("ID"), id));
        }
        transaction.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

} // namespace lomira
