#include "reports/ui/TMyAdvGrid.h"

namespace lomira {

TMyAdvGrid::TMyAdvGrid(Prompt& prompt, QWidget* parent)
    : TPopupGrid(prompt, parent) {
    CellCheckSettings settings = checkSettings();
    settings.style = CellMessageStyle::DataEntry;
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
