#pragma once

#include <QStringList>

namespace lomira {

// Names of the study types, indexed by the type code stored in BADANIA.TYP.
const QStringList& StudyTypeNames();

} // namespace lomira
