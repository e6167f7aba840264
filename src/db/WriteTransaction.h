#pragma once

namespace lomira {

class TDataM;

// One write: opened on construction, committed by commit(), rolled back when
// it goes out of scope uncommitted (an exception on the way included). A
// transaction that cannot be opened is a DatabaseError like a failed statement,
// so a writer handles both in one place.
class WriteTransaction {
public:
    explicit WriteTransaction(TDataM& dataModule);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Throws DatabaseError when the commit fails; the destructor then rolls back.
    void commit();

private:
    TDataM& m_dataModule;
    bool m_open = false;
};

} // namespace lomira
