#pragma once

#include <QString>
#include <optional>

class QLineEdit;

namespace lomira {

class Prompt;

// The number typed in a field of the data entry window; an unreadable text is
// reported under the field's name ("Niewłaściwe dane") and gives nothing.
std::optional<double> ReadNumberField(const QLineEdit& field, const QString& name,
                                      QChar decimalSeparator, Prompt& prompt);

} // namespace lomira
