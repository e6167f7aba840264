/*
 * Parses a field's text with the given decimal separator; a failed parse is shown to the user
 * once, prefixed with the field's name, and returned as nullopt.
 */
#include "app/entry/ui/NumberField.h"

#include "base/Prompt.h"
#include "base/NumberParse.h"

#include <QLineEdit>

namespace lomira {

std::optional<double> ReadNumberField(const QLineEdit& field, const QString& name,
                                      QChar decimalSeparator, Prompt& prompt) {
    const Result<double> value = ParseNumberChecked(field.text(), decimalSeparator);
    if (value)
        return value.value();
    prompt.error(QStringLiteral("Niewłaściwe dane"), name + QStringLiteral(": ") + value.error());
    return std::nullopt;
}

} // namespace lomira
