/*
 * Checks what the user enters in a cell and paints the cells. The delegate creates the editor for
 * a column (a choice list, a line with a picker button or a plain line) and passes its text to
 * acceptInput instead of writing to the model; pickCell sends a picker's text the same way.
 * acceptInput stores the text, checks it, tries it as a formula if the check by type refused it,
 * and then either emits cellEdited or reports the problem and reopens the editor or puts in a
 * default. Moving on and reopening are queued, because the view is still busy closing the current
 * editor.
 */
#include "reports/ui/TValidatedStringGrid.h"

#include "base/Prompt.h"
#include "reports/grids/CellFormula.h"
#include "reports/script/MarkupCellPainter.h"
#include "base/NumberParse.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace lomira {

namespace {

// The "..." of a picker column's editor, drawn in the editor's own font and colour.
QIcon ellipsisIcon(const QWidget& editor) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(editor.palette().text().color());
    painter.setFont(editor.font());
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return QIcon(pixmap);
}

} // namespace

// The markup painter knows left, centre and right.
TAlignment markupAlignment(const QVariant& alignment) {
    // A cell without an alignment gives 0, which matches neither flag and so ends as left. Right
    // is tested first and wins if both flags are set.
    const Qt::Alignment a = Qt::Alignment::fromInt(alignment.toInt());
    if (a.testFlag(Qt::AlignRight))
        return taRightJustify;
    return a.testFlag(Qt::AlignHCenter) ? taCenter : taLeftJustify;
}

// Paints cells through the markup painter and hands typed texts to the grid's check.
class GridCellDelegate : public QStyledItemDelegate {
public:
    // The grid is also the QObject parent, so the delegate is deleted with it; setItemDelegate
    // itself takes no ownership.
    explicit GridCellDelegate(TValidatedStringGrid& grid)
        : QStyledItemDelegate(&grid)
        , m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Paired with restore() at the end, so the pen and font of one cell do not reach the next.
        painter->save();
        const bool fixed = index.column() < m_grid.cells().fixedColumns();
        QPalette palette = option.palette;
        // Row numbers are disabled only to keep the cursor off them; they are drawn
        // as the grid is.
        if (fixed && m_grid.isEnabled())
            palette.setCurrentColorGroup(QPalette::Normal);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QVariant background = index.data(Qt::BackgroundRole);
        // Selection goes before the cell's own background, and that before the shade of the fixed
        // columns. A cell with none of these is not filled here.
        if (selected)
            painter->fillRect(option.rect, palette.highlight());
        else if (background.isValid())
            painter->fillRect(option.rect, background.value<QColor>());
        else if (fixed)
            painter->fillRect(option.rect, palette.button());
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        PaintMarkupCell(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                        markupAlignment(index.data(Qt::TextAlignmentRole)), false);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // A choice list goes before a picker when a column has both.
        if (const auto choices = m_grid.m_columnChoices.find(index.column());
            choices != m_grid.m_columnChoices.end()) {
            auto* combo = new QComboBox(parent);
            combo->addItems(choices->second);
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line != nullptr && m_grid.m_columnPickers.count(index.column()) != 0) {
            QAction* pick = line->addAction(ellipsisIcon(*line), QLineEdit::TrailingPosition);
            pick->setText(QStringLiteral("..."));
            QObject::connect(pick, &QAction::triggered, line, [this, line, index] {
                // The picker is looked up on each click and not captured, because
                // clearColumnEditors may have removed it while the editor was open.
                const auto picker = m_grid.m_columnPickers.find(index.column());
                if (picker == m_grid.m_columnPickers.end())
                    return;
                // The picked text only goes into the line and is checked when the editor hands it
                // over; a cancelled picker leaves the typed text alone.
                if (const std::optional<QString> text = picker->second(index.row(), index.column()))
                    line->setText(*text);
            });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const int at = combo->findText(index.data(Qt::EditRole).toString());
            // findText gives -1 for a text that is not in the list; the editor then starts on the
            // first choice.
            combo->setCurrentIndex(std::max(at, 0));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // Leaves the model argument unused: the base version would write the text straight into the
    // model and bypass the check.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (const auto* line = qobject_cast<QLineEdit*>(editor))
            m_grid.acceptInput(index.row(), index.column(), line->text());
        else if (const auto* combo = qobject_cast<QComboBox*>(editor))
            m_grid.acceptInput(index.row(), index.column(), combo->currentText());
    }

    // Notes Enter before the base filter starts the commit, so that acceptInput can tell it from
    // leaving the cell another way. The key itself is still handled by the base class.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                m_grid.noteEnterPressed();
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TValidatedStringGrid& m_grid;
};

TValidatedStringGrid::TValidatedStringGrid(Prompt& prompt, QWidget* parent)
    : TEStringGrid(parent)
    , m_prompt(prompt) {
    setItemDelegate(new GridCellDelegate(*this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

// Replaces an earlier list for the column; an editor that is already open keeps the texts it was
// filled with.
void TValidatedStringGrid::setColumnChoices(int col, const QStringList& choices) {
    m_columnChoices[col] = choices;
}

void TValidatedStringGrid::setColumnPicker(int col, CellPicker picker) {
    m_columnPickers[col] = std::move(picker);
}

void TValidatedStringGrid::clearColumnEditors() {
    m_columnChoices.clear();
    m_columnPickers.clear();
}

// Tests CanModify itself because the picker runs without an editor. False means no picker, a
// locked cell, a cancelled picker or a refused text.
bool TValidatedStringGrid::pickCell(int row, int col) {
    const auto picker = m_columnPickers.find(col);
    if (picker == m_columnPickers.end() || !cells().CanModify(row, col))
        return false;
    const std::optional<QString> text = picker->second(row, col);
    return text && acceptInput(row, col, *text);
}

bool TValidatedStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // A double click on a picker column opens the picker instead of the editor.
    if (trigger == QAbstractItemView::DoubleClicked && index.isValid() &&
        m_columnPickers.count(index.column()) != 0) {
        pickCell(index.row(), index.column());
        // False tells the view that no editor was opened. Other triggers, such as typing, still
        // open the line editor with its picker button.
        return false;
    }
    return TEStringGrid::edit(index, trigger, event);
}

bool TValidatedStringGrid::acceptInput(int row, int col, const QString& text) {
    // Read and reset before any return, so an Enter cannot carry over to a later input.
    const bool enter = std::exchange(m_enterPressed, false);
    if (!cells().CanModify(row, col))
        return false;
    // Stored before the check, so validators and handlers find the new text in the grid and a
    // refused text is still there when the editor reopens.
    cells().setCell(row, col, text);
    // No value means the text is good. An accepted blank skips even the grid's own validator, and
    // a refusal by that validator is an empty string, since it supplies no message.
    std::optional<QString> problem;
    if (text.trimmed().isEmpty() && m_check.blankAccepted)
        problem = std::nullopt;
    else if (m_onValidate)
        problem = m_onValidate(row, col, text) ? std::nullopt : std::optional<QString>(QString());
    else
        problem = CheckCellText(text, cells().dataType(row, col), m_check);
    // Formulas come after the check by type, so a text that suits the cell as it stands is not
    // calculated. A grid with its own validator skips this step.
    if (problem && !m_onValidate && takeFormulaValue(row, col, text))
        problem = std::nullopt;
    m_isGoodInput = !problem.has_value();
    if (m_isGoodInput) {
        Q_EMIT cellEdited(row, col);
        // Enter moves down one row and stays put on the last one.
        if (enter && row + 1 < cells().rowCount())
            QTimer::singleShot(0, this,
                               [this, row, col] { setCurrentIndex(cells().index(row + 1, col)); });
        return true;
    }
    // A handler replaces the message box. Without one, a refusal by the validator stays silent
    // because its problem text is empty.
    if (m_onBadInput)
        m_onBadInput(row, col, text);
    else if (!problem->isEmpty())
        m_prompt.showMessage(MessageIcon::Error, CellErrorCaption(), *problem);
    if (m_mustRetry) {
        // This edit call does not count as a double click, so a picker column gets its line editor
        // back and not the picker.
        QTimer::singleShot(0, this, [this, row, col] {
            const QModelIndex i = cells().index(row, col);
            setCurrentIndex(i);
            edit(i);
        });
    } else {
        // The cell has changed although the input was bad, so cellEdited is emitted while the
        // result and IsGoodInput stay false.
        cells().setCell(row, col, DefaultCellText(cells().dataType(row, col), m_check));
        Q_EMIT cellEdited(row, col);
    }
    return false;
}

bool TValidatedStringGrid::takeFormulaValue(int row, int col, const QString& text) {
    // Texts chosen from a list or a picker are no typed arithmetic.
    if (m_columnChoices.count(col) != 0 || m_columnPickers.count(col) != 0)
        return false;
    const TDataType type = cells().dataType(row, col);
    const std::optional<QString> value =
        EvaluateCellFormula(text, type, m_check, [this](int r, int c) -> std::optional<double> {
            // A reference outside the grid or to a cell without a number gives no value, so the
            // evaluator can tell it from a real 0.
            if (r < 0 || c < 0 || r >= cells().rowCount() || c >= cells().columnCount())
                return std::nullopt;
            const Result<double> number = ParseNumberChecked(cells().cell(r, c), m_check.decimalSeparator);
            return number ? std::optional<double>(*number) : std::nullopt;
        });
    // The value must still suit the cell: a formula giving -1 is no positive number.
    if (!value || CheckCellText(*value, type, m_check))
        return false;
    // Overwrites the typed expression, which acceptInput had already stored, with its result.
    cells().setCell(row, col, *value);
    return true;
}

// Takes the column first, unlike cells().cell(). Fixed columns give 0, so row numbers are not read
// as data.
double TValidatedStringGrid::FloatValue(int col, int row) const {
    if (col < cells().fixedColumns())
        return 0;
    return ParseNumber(cells().cell(row, col), m_check.decimalSeparator);
}

// Follows the same argument order and fixed-column rule as FloatValue.
int TValidatedStringGrid::IntValue(int col, int row) const {
    if (col < cells().fixedColumns())
        return 0;
    return ParseIntDef(cells().cell(row, col));
}

} // namespace lomira
