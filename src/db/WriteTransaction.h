#pragma once

namespace lomira {

class TDataM;

// One write: opened on construction, committed by commit(), rolled back when
// it goes out of scope uncommitted (an exception on the way included).
class WriteTransaction {
public:
    explicit WriteTransaction(TDataM& dataModule);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // False when the transaction could not be opened (the user has been told).
    bool isOpen() const { return m_open; }
    // Throws DatabaseError when the commit fails; the destructor then rolls back.
    void commit();

private:
    TDataM& m_dataModule;
    bool m_open = false;
};

} // namespace lomira
