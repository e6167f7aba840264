#pragma once

#include "db/substances/SubstanceRecords.h"
#include "db/ui/EditorFields.h"
#include "db/ui/NavigatorBar.h"

#include <QWidget>
#include <functional>

namespace lomira {

class Prompt;
class SubstancesStore;

// A page of the substances editor holding records of the current substance
// (methods, reference standards): a list of them, fields for the current one,
// saved explicitly or when the user moves to another record. Each page keeps
// its records, fields, store calls and messages; this class moves between the
// records, saves or cancels the edits and adds records.
class RecordPage : public QWidget {
public:
    // Shows the records of the substance (none for a substance id of 0).
    void setSubstance(const SubstanceRecord& substance);
    // Saves the edited fields; false when they could not be saved (the user was told).
    bool postPending();
    void cancelPending();
    // Moves to a record by its position, saving the edited fields first.
    void selectRow(int row);

protected:
    RecordPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator, QWidget* parent);

    // The navigator of this page's records.
    NavigatorBar* makeNavigator(NavigatorBar::Buttons buttons);
    // "Dodaj": a new record of the substance made by `add`, then shown for editing.
    void addRecord(const std::function<int(int substanceId)>& add, QWidget* firstField);
    // The substance's records as `read` gives them; none without a substance or
    // when reading failed (the user was told).
    template <typename Read> auto readRecords(Read read) {
        decltype(read(0)) records;
        if (m_substance.id != 0 && !RunGuarded(m_prompt, [&] { records = read(m_substance.id); }))
            records.clear();
        return records;
    }

    // Reads the records again and selects the one with `selectId` (the first
    // one when it is not there).
    virtual void reload(int selectId) = 0;
    virtual int recordCount() const = 0;
    // Puts the list on a row without announcing it.
    virtual void setListRow(int row) = 0;
    virtual void showCurrent() = 0;
    virtual bool fieldsChanged() const = 0;
    // Writes the edited fields to the store and the list; false when refused.
    virtual bool saveFields() = 0;

    SubstancesStore& m_store;
    Prompt& m_prompt;
    const QChar m_decimalSeparator;
    SubstanceRecord m_substance;
    int m_current = -1;
};

} // namespace lomira
