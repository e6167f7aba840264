#pragma once

#include "reports/grids/CellValidation.h"
#include "reports/ui/TEStringGrid.h"

#include <functional>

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

    TValidatedStringGrid(Prompt& prompt, QWidget* parent = nullptr);

    void setCheckSettings(const CellCheckSettings& settings) { m_check = settings; }
    const CellCheckSettings& checkSettings() const { return m_check; }
    void setMustRetry(bool retry) { m_mustRetry = retry; }
    void setOnValidateInput(ValidateInput f) { m_onValidate = std::move(f); }
    void setOnBadInput(BadInput f) { m_onBadInput = std::move(f); }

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
    Prompt& prompt() const { return m_prompt; }
    void noteEnterPressed() { m_enterPressed = true; }

private:
    friend class GridCellDelegate;

    Prompt& m_prompt;
    CellCheckSettings m_check;
    bool m_mustRetry = true;
    bool m_isGoodInput = true;
    bool m_enterPressed = false;
    ValidateInput m_onValidate;
    BadInput m_onBadInput;
};

} // namespace lomira
