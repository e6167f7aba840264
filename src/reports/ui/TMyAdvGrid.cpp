#include "reports/ui/TMyAdvGrid.h"

namespace lomira {

TMyAdvGrid::TMyAdvGrid(Prompt& prompt, QWidget* parent)
    : TPopupGrid(prompt, parent) {
    CellCheckSettings settings = checkSettings();
    settings.style = CellMessageStyle::DataEntry;
    // Measurements are typed as read; a sample code such as "12-3" must not
    // turn into a number.
    settings.formulaCalculator = fcNone;
    setCheckSettings(settings);
}

QString TMyAdvGrid::rowQuestion(RowChange code, int n) const {
    return m_rowQuestion ? m_rowQuestion(code, n) : TPopupGrid::rowQuestion(code, n);
}

void TMyAdvGrid::addOwnMenuItems(QMenu& menu) {
    if (m_ownMenuItems)
        m_ownMenuItems(menu);
}

bool TMyAdvGrid::mayInsertRow() {
    return !m_rowInsertCheck || m_rowInsertCheck();
}

} // namespace lomira
