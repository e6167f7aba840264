/*
 * Runs the entry window modally and reports whether it was closed with acceptance.
 */
#include "app/entry/ui/DataEntry.h"

#include "app/entry/ui/TfrmDane.h"

namespace lomira {

bool runDataEntry(AppContext& context, TLomira& study, QWidget* parent) {
    TfrmDane window(context, study, parent);
    return window.exec() == QDialog::Accepted;
}

} // namespace lomira
