#pragma once

#include "reports/ui/TPopupGrid.h"

#include <functional>

namespace lomira {

// The data entry grid: a pop-up grid that reports refused cells in the data
// entry window's words and lets the window word its row questions, refuse a
// row insert and add its own menu commands.
class TMyAdvGrid : public TPopupGrid {
    Q_OBJECT
public:
    using RowQuestion = std::function<QString(RowChange code, int n)>;
    using OwnMenuItems = std::function<void(QMenu& menu)>;
    using RowInsertCheck = std::function<bool()>;

    TMyAdvGrid(Prompt& prompt, QWidget* parent = nullptr);

    void setRowQuestion(RowQuestion f) { m_rowQuestion = std::move(f); }
    void setOwnMenuItems(OwnMenuItems f) { m_ownMenuItems = std::move(f); }
    void setRowInsertCheck(RowInsertCheck f) { m_rowInsertCheck = std::move(f); }

protected:
    QString rowQuestion(RowChange code, int n) const override;
    void addOwnMenuItems(QMenu& menu) override;
    bool mayInsertRow() override;

private:
    RowQuestion m_rowQuestion;
    OwnMenuItems m_ownMenuItems;
    RowInsertCheck m_rowInsertCheck;
};

} // namespace lomira
