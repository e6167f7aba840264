#pragma once

#include "reports/grids/CellValidation.h"
#include "reports/ui/TEStringGrid.h"

#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace lomira {

class Prompt;

// A string grid that checks what the user types against the data type of the
// cell and paints cells through the markup painter (indices, exponents, Greek
// letters).
class TValidatedStringGrid : public TEStringGrid {
    Q_OBJECT
public:
    // Decides alone whether a typed text is good; replaces the check by type.
    using ValidateInput = std::function<bool(int row, int col, const QString& text)>;
    using BadInput = std::function<void(int row, int col, const QString& text)>;
    // Offers a text for the cell from a window of its own (a calendar, say);
    // nothing when the user cancels.
    using CellPicker = std::function<std::optional<QString>(int row, int col)>;

    TValidatedStringGrid(Prompt& prompt, QWidget* parent = nullptr);

    void setCheckSettings(const CellCheckSettings& settings) { m_check = settings; }
    const CellCheckSettings& checkSettings() const { return m_check; }
    void setMustRetry(bool retry) { m_mustRetry = retry; }
    void setOnValidateInput(ValidateInput f) { m_onValidate = std::move(f); }
    void setOnBadInput(BadInput f) { m_onBadInput = std::move(f); }
    // The column's cells are edited by choosing one of the texts.
    void setColumnChoices(int col, const QStringList& choices);
    // The column's cell editor gets a "..." button, and a double click on a
    // cell, that run the picker.
    void setColumnPicker(int col, CellPicker picker);
    void clearColumnEditors();
    // Runs the column's picker on the cell and takes its text as typed input.
    bool pickCell(int row, int col);
    using TEStringGrid::edit;

    // What the cell editor hands over when the user leaves it: the text is
    // stored and checked; a refused text is reported and the editor reopened
    // on the cell (or, without retrying, replaced by the type's default).
    // True when the text was good.
    bool acceptInput(int row, int col, const QString& text);
    bool IsGoodInput() const { return m_isGoodInput; }

    // The cell's number; 0 outside the grid or when the text is not a number.
    double FloatValue(int col, int row) const;
    int IntValue(int col, int row) const;

    void LockPaint() { setUpdatesEnabled(false); }
    void Unlockpaint() { setUpdatesEnabled(true); }

Q_SIGNALS:
    // A cell took a good text from the editor.
    void cellEdited(int row, int col);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    Prompt& prompt() const { return m_prompt; }
    void noteEnterPressed() { m_enterPressed = true; }

private:
    // A number cell holding an expression gets its value; false when the
    // text is no expression or its value does not suit the cell.
    bool takeFormulaValue(int row, int col, const QString& text);

    friend class GridCellDelegate;

    Prompt& m_prompt;
    CellCheckSettings m_check;
    bool m_mustRetry = true;
    bool m_isGoodInput = true;
    bool m_enterPressed = false;
    ValidateInput m_onValidate;
    BadInput m_onBadInput;
    std::map<int, QStringList> m_columnChoices;
    std::map<int, CellPicker> m_columnPickers;
};

} // namespace lomira
