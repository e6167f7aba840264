#pragma once

#include "app/cli/CliCommand.h"
#include "reports/outliers/OutlierSets.h"

namespace lomira::cli {

// The outlier screening of study `id` of the database file `base`, set by set as the
// program's report groups it; text or, with `json`, one JSON object.
int ScreenStoredStudy(const QString& base, int id, OutlierTest test, Tprawd_testu level,
                      bool json, CliContext& context);

// The values of an outlier test's set as the text output lists them; "brak" when none.
QString OutlierValuesText(const TTablicaDG& items, QChar separator);

} // namespace lomira::cli
