#pragma once

class QWidget;

namespace lomira {

class AppContext;
class TLomira;

// The data entry window for the open study (any type). The window edits a copy;
// on OK the copy becomes the study and is stored under study.id, and only then
// does this return true (record the history after it). Cancel, or a store that
// failed and was then cancelled, leaves the study exactly as it was.
bool runDataEntry(AppContext& context, TLomira& study, QWidget* parent);

} // namespace lomira
