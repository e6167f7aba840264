#pragma once

#include <QString>
#include <stdexcept>

namespace lomira {

// A failed database statement: what the engine said and the statement that
// failed, so that the writer can roll back, save a dump and tell the user.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace lomira
