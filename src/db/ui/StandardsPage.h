#pragma once

#include "db/substances/SubstanceRecords.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace lomira {

class Prompt;
class SubstancesStore;

// "Materiały odniesienia, wzorce": the reference standards of the current
// substance, edited in fields and saved explicitly.
class StandardsPage : public QWidget {
    Q_OBJECT

public:
    StandardsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                  QWidget* parent = nullptr);

    void setSubstance(const SubstanceRecord& substance);
    bool postPending();
    void cancelPending();
    void addStandard();
    void deleteStandard();
    void selectStandard(int row);

private:
    void reload(int selectId);
    void showCurrent();
    bool fieldsChanged() const;
    std::optional<StandardRecord> readFields();

    SubstancesStore& m_store;
    Prompt& m_prompt;
    QChar m_decimalSeparator;
    SubstanceRecord m_substance;
    std::vector<StandardRecord> m_standards;
    int m_current = -1;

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
