/*
 * Holds the flow shared by the record pages, while the derived page supplies the list, the fields
 * and the saving. Moving to another row or adding a record first posts pending edits, and a failed
 * save stops the action. Cancelling just shows the stored record again.
 */
#include "db/ui/RecordPage.h"

#include "db/substances/SubstancesStore.h"

namespace lomira {

RecordPage::RecordPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                       QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_prompt(prompt)
    , m_decimalSeparator(decimalSeparator) {}

NavigatorBar* RecordPage::makeNavigator(NavigatorBar::Buttons buttons) {
    auto* navigator = new NavigatorBar(buttons, this);
    connect(navigator, &NavigatorBar::moveRequested, this, [this](NavigatorBar::Move move) {
        selectRow(NavigatorBar::target(move, m_current, recordCount()));
    });
    connect(navigator, &NavigatorBar::postRequested, this, &RecordPage::postPending);
    connect(navigator, &NavigatorBar::cancelRequested, this, &RecordPage::cancelPending);
    return navigator;
}

// Does not post pending edits; reload replaces the fields, so a caller who wants them kept must
// call postPending first.
void RecordPage::setSubstance(const SubstanceRecord& substance) {
    m_substance = substance;
    reload(-1);
}

bool RecordPage::postPending() {
    return !fieldsChanged() || saveFields();
}

void RecordPage::cancelPending() {
    showCurrent();
}

void RecordPage::selectRow(int row) {
    if (row < 0 || row >= recordCount() || !postPending()) {
        // The list may already highlight the row the user clicked, so it is put back to the one
        // still shown.
        setListRow(m_current);
        return;
    }
    m_current = row;
    setListRow(row);
    showCurrent();
}

void RecordPage::addRecord(const std::function<int(int substanceId)>& add, QWidget* firstField) {
    if (m_substance.id == 0 || !postPending())
        return;
    int id = 0;
    if (!RunGuarded(m_prompt, [&] { id = add(m_substance.id); }))
        return;
    reload(id);
    firstField->setFocus();
}

} // namespace lomira
