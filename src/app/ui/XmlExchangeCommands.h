#pragma once

#include <functional>

class QWidget;

namespace lomira {

class AppContext;

// "&Eksport do XML": the open study written to a file the user chooses; nothing
// happens while no study is open.
void ExportOpenStudyToXml(AppContext& context);

struct XmlImportOutcome {
    bool stored = false;   // a new study was stored and is the open study
    bool editNext = false; // the user asked for the data entry window on it
};

// "&Import z XML": a file the user chooses, checked, shown in the import window and
// stored as a new study under the substance, method and person chosen there.
// `closeList` runs before the write.
XmlImportOutcome ImportStudyFromXml(AppContext& context, const std::function<void()>& closeList,
                                    QWidget* parent);

} // namespace lomira
