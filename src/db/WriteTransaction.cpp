#include "db/WriteTransaction.h"

#include "db/TDataM.h"

namespace lomira {

WriteTransaction::WriteTransaction(TDataM& dataModule)
    : m_dataModule(dataModule)
    , m_open(dataModule.OpenWrite()) {}

WriteTransaction::~WriteTransaction() {
    if (m_open)
        m_dataModule.RollbackWrite();
}

void WriteTransaction::commit() {
    m_dataModule.CommitWrite();
    m_open = false;
}

} // namespace lomira
