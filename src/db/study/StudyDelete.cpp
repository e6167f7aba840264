#include "db/study/StudyDelete.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

namespace lomira {

Status UsunBadanie(TDataM& dataModule, int id) {
    WriteTransaction transaction(dataModule);
    if (!transaction.isOpen())
        return Status::failure(QString());
    try {
        dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                               .bind(QStringLiteral("ID"), id));
        transaction.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

} // namespace lomira
