#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace lomira {

// The outcome of an operation that can fail for a reason the user must read:
// either a value or a Polish message. Stands in for std::expected until C++23.
template <typename T> class Result {
public:
    Result(T value)
        : m_state(std::move(value)) {}
    static Result failure(QString message) { return Result(Failure{std::move(message)}); }

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // The failure text; empty when the operation succeeded.
    QString error() const { return ok() ? QString() : std::get<Failure>(m_state).message; }

private:
    struct Failure {
        QString message;
    };
    explicit Result(Failure failure)
        : m_state(std::move(failure)) {}
    std::variant<T, Failure> m_state;
};

// The outcome of an operation that yields nothing but can fail.
using Status = Result<std::monostate>;
inline Status success() {
    return std::monostate{};
}

} // namespace lomira
