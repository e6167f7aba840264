#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace lomira {

// The text of one statement with its named parameters (":NAME" in the text).
// Every value the program stores travels as a parameter, never inside the text.
class SqlStatement {
public:
    using Parameter = std::pair<QString, QVariant>;

    SqlStatement() = default;
    explicit SqlStatement(QString text)
        : m_text(std::move(text)) {}

    // A second bind of the same name replaces the first value.
    SqlStatement& bind(const QString& name, const QVariant& value);

    const QString& text() const { return m_text; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }

    // The text with each parameter marker replaced by its value as an SQL
    // string literal, ready to be run by hand.
    QString withValuesInline() const;
    // The text followed by a table of the parameters and their values.
    QString withParameterTable() const;

private:
    QString m_text;
    std::vector<Parameter> m_parameters;
};

QString sqlLiteral(const QVariant& value);

} // namespace lomira
