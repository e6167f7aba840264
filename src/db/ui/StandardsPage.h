/*
 * Declares the page for a substance's reference standards: it supplies the records, fields and
 * store calls, while RecordPage decides when to save, move or reload.
 */
#pragma once

#include "db/ui/RecordPage.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace lomira {

// "Materiały odniesienia, wzorce": the reference standards of the current
// substance, edited in fields and saved explicitly.
class StandardsPage : public RecordPage {
    Q_OBJECT

public:
    StandardsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                  QWidget* parent = nullptr);

    void addStandard();
    void deleteStandard();

private:
    void reload(int selectId) override;
    int recordCount() const override;
    void setListRow(int row) override;
    void showCurrent() override;
    bool fieldsChanged() const override;
    bool saveFields() override;
    // Empty when a number or date could not be read; the stored record is not changed either way.
    std::optional<StandardRecord> readFields();

    // In the same order as the rows of m_list; m_current is an index into both.
    std::vector<StandardRecord> m_standards;

    QListWidget* m_list = nullptr;
    QLineEdit* m_symbol = nullptr;
    QLineEdit* m_firma = nullptr;
    QLineEdit* m_wartosc = nullptr;
    QLineEdit* m_sd = nullptr;
    QLineEdit* m_u = nullptr;
    QLineEdit* m_dataWyd = nullptr;
    QLineEdit* m_dataWazn = nullptr;
    QLineEdit* m_atest = nullptr;
    QCheckBox* m_certyf = nullptr;
};

} // namespace lomira
