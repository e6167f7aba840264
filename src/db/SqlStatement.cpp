/*
 * Keeps bound values beside the statement text and renders both for reading. The two text forms
 * share one conversion of values; only the inline form quotes and escapes, since its result is
 * meant to be SQL.
 */
#include "db/SqlStatement.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace lomira {

namespace {

constexpr int kParameterNameWidth = 16;
constexpr int kRuleWidth = 62;

QString displayValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits are enough to restore a double exactly, at the price of showing
        // 0.1 as 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return value.toString();
    }
}

} // namespace

// Names that differ only in case are one parameter; the returned reference lets calls be chained.
SqlStatement& SqlStatement::bind(const QString& name, const QVariant& value) {
    for (Parameter& parameter : m_parameters) {
        if (parameter.first.compare(name, Qt::CaseInsensitive) == 0) {
            parameter.second = value;
            return *this;
        }
    }
    m_parameters.emplace_back(name, value);
    return *this;
}

// Numbers and dates are quoted too; only null stays bare, because a quoted NULL would be plain
// text. The text a'b becomes 'a''b'.
QString sqlLiteral(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("NULL");
    QString text = displayValue(value);
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString SqlStatement::withValuesInline() const {
    // Works on a copy, so the statement can still be executed with its parameters afterwards.
    QString text = m_text;
    for (const auto& [name, value] : m_parameters) {
        // The marker must not match the start of a longer name (":ID" in ":ID_BAD").
        const QRegularExpression marker(QLatin1Char(':') + QRegularExpression::escape(name) +
                                            QStringLiteral("(?![A-Za-z0-9_$])"),
                                        QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = marker.match(text);
        if (match.hasMatch())
            text.replace(match.capturedStart(), match.capturedLength(), sqlLiteral(value));
    }
    return text;
}

QString SqlStatement::withParameterTable() const {
    QStringList lines{m_text, QString(),
                      QStringLiteral("Parametr").leftJustified(kParameterNameWidth) +
                          QStringLiteral("| Wartość"),
                      QString(kRuleWidth, QLatin1Char('-'))};
    for (const auto& [name, value] : m_parameters) {
        const QString shownValue = value.isNull() ? QStringLiteral("null ") : displayValue(value);
        // The last argument cuts names longer than 16 characters, so the separators stay in one
        // column.
        lines << name.leftJustified(kParameterNameWidth, QLatin1Char(' '), true) +
                     QStringLiteral("| ") + shownValue;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace lomira
