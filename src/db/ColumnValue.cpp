#include "db/ColumnValue.h"

namespace lomira {

QString textValue(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

bool flagValue(const QVariant& value) {
    // A CHAR column comes padded to the byte width of the connection's character set.
    return textValue(value).trimmed() == QLatin1String("T");
}

double numberValue(const QVariant& value) {
    return value.isNull() ? 0.0 : value.toDouble();
}

int integerValue(const QVariant& value) {
    return value.isNull() ? 0 : value.toInt();
}

QString flagText(bool flag) {
    return flag ? QStringLiteral("T") : QStringLiteral("N");
}

} // namespace lomira
