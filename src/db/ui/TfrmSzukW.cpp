/*
 * Shows substance names in a list that can be sorted and searched, and gives the id of the
 * selected one. m_entries keeps the original order, and m_shown is the copy on screen, whose
 * indexes match the list rows. Sorting rebuilds m_shown from m_entries and refills the widget,
 * while searching only moves the current row. The caller reads chosenId() for the result.
 */
#include "db/ui/TfrmSzukW.h"

#include "base/Prompt.h"
#include "db/substances/TListaWskaznikow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCollator>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lomira {

namespace {

constexpr int kFragmentLength = 100;

QToolButton* orderButton(const QString& text, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    return button;
}

} // namespace

TfrmSzukW::TfrmSzukW(const TListaWskaznikow& list, Prompt& prompt, int selectedId, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Lista wskaźników"));
    for (const TSubstan& substance : list.substances())
        m_entries.push_back({substance.nazwa, substance.id});

    m_orderButtons[InListOrder] = orderButton(
        QStringLiteral("1"), QStringLiteral("Sortowanie w kolejności wprowadzenia"), this);
    m_orderButtons[Ascending] =
        orderButton(QStringLiteral("A..Z"), QStringLiteral("Sortowanie alfabetyczne"), this);
    m_orderButtons[Descending] = orderButton(
        QStringLiteral("Z..A"), QStringLiteral("Sortowanie alfabteyczne odwrotne"), this);
    auto* group = new QButtonGroup(this);
    auto* orderRow = new QHBoxLayout;
    for (int order = InListOrder; order <= Descending; ++order) {
        group->addButton(m_orderButtons[order], order);
        orderRow->addWidget(m_orderButtons[order]);
    }
    orderRow->addStretch();
    // idClicked comes from user clicks and not from setChecked(), so setOrder() can check a button
    // without calling itself again.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int order) { setOrder(static_cast<Order>(order)); });

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListaWsk"));
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* find = new QAction(QStringLiteral("Szukaj"), m_list);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, &TfrmSzukW::search);
    auto* findNext = new QAction(QStringLiteral("Znajdź następne"), m_list);
    findNext->setShortcut(QKeySequence(Qt::Key_F3));
    connect(findNext, &QAction::triggered, this, &TfrmSzukW::searchNext);
    // Adding the actions to the list puts them in its context menu and makes their shortcuts work.
    m_list->addActions({find, findNext});
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    QPushButton* searchButton =
        buttons->addButton(QStringLiteral("Szukaj"), QDialogButtonBox::ActionRole);
    connect(searchButton, &QPushButton::clicked, this, &TfrmSzukW::search);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(orderRow);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    m_orderButtons[InListOrder]->setChecked(true);
    m_shown = m_entries;
    fill(selectedId);
}

// Translates the current row through m_shown, so it is right in whichever order is displayed.
int TfrmSzukW::chosenId() const {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_shown.size()))
        return -1;
    return m_shown[static_cast<std::size_t>(row)].id;
}

void TfrmSzukW::setOrder(Order order) {
    // Has to be read before m_shown is rebuilt, because the row would otherwise point at a
    // different entry.
    const int selected = chosenId();
    m_orderButtons[order]->setChecked(true);
    m_shown = m_entries;
    if (order != InListOrder) {
        // Polish collation puts letters such as "ł" in their proper place, which a comparison by
        // character code would not do.
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(m_shown.begin(), m_shown.end(), [&](const Entry& a, const Entry& b) {
            const int byName = collator.compare(a.nazwa.trimmed(), b.nazwa.trimmed());
            // Names that compare equal are ordered by id, which makes the result repeatable.
            return byName != 0 ? byName < 0 : a.id < b.id;
        });
        if (order == Descending)
            std::reverse(m_shown.begin(), m_shown.end());
    }
    fill(selected);
}

void TfrmSzukW::fill(int selectId) {
    m_list->clear();
    // Row 0 is the fallback when the id is not in the list; an empty list gets no current row.
    int selectRow = 0;
    for (std::size_t row = 0; row < m_shown.size(); ++row) {
        m_list->addItem(m_shown[row].nazwa.trimmed());
        if (m_shown[row].id == selectId)
            selectRow = static_cast<int>(row);
    }
    if (!m_shown.empty())
        m_list->setCurrentRow(selectRow);
}

// Looks from the given row to the end of the displayed order, ignoring case, and does not wrap
// round. A start past the last row simply finds nothing, and the current row is left alone on
// failure.
bool TfrmSzukW::selectMatch(int from) {
    for (int row = from; row < static_cast<int>(m_shown.size()); ++row) {
        if (m_shown[static_cast<std::size_t>(row)].nazwa.contains(m_fragment,
                                                                  Qt::CaseInsensitive)) {
            m_list->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

void TfrmSzukW::search() {
    const std::optional<QString> typed = m_prompt.askText(
        QStringLiteral("Szukaj"), QStringLiteral("Podaj fragment nazwy"), m_fragment);
    // Cancelling and entering nothing are treated alike, so the previous fragment is kept for
    // searchNext().
    if (!typed || typed->isEmpty())
        return;
    m_fragment = typed->left(kFragmentLength);
    if (!selectMatch(0))
        m_prompt.information(QStringLiteral("Nie znaleziono: ") + m_fragment);
}

void TfrmSzukW::searchNext() {
    if (m_fragment.isEmpty()) {
        search();
        return;
    }
    // The search starts below the current row: from row 4 it begins at row 5, so the present match
    // is not found again.
    if (!selectMatch(m_list->currentRow() + 1))
        m_prompt.information(QStringLiteral("Nie znaleziono więcej: ") + m_fragment);
}

} // namespace lomira
