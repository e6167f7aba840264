/*
 * Ties the shared transaction to a scope through m_open, which is set only after OpenWrite
 * succeeds and cleared only after CommitWrite returns, so a throwing commit still reaches
 * RollbackWrite.
 */
#include "db/WriteTransaction.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"

namespace lomira {

WriteTransaction::WriteTransaction(TDataM& dataModule)
    : m_dataModule(dataModule) {
    if (const Status opened = dataModule.OpenWrite(); !opened)
        throw DatabaseError(opened.error());
    m_open = true;
}

WriteTransaction::~WriteTransaction() {
    if (m_open)
        m_dataModule.RollbackWrite();
}

void WriteTransaction::commit() {
    m_dataModule.CommitWrite();
    m_open = false;
}

} // namespace lomira
