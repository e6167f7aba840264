#pragma once

#include "db/ui/RecordPage.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace lomira {

// "Lista metodyk" of the substances editor: the methods of the current
// substance with the default one marked, edited in fields and saved explicitly
// (moving to another method saves the pending edits first).
class MethodsPage : public RecordPage {
    Q_OBJECT

public:
    MethodsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                QWidget* parent = nullptr);

    // "Dodaj", "Usuń" and "&Domyślna".
    void addMethod();
    void deleteMethod();
    void makeDefault();
    // Moves to a method by its position.
    void selectMethod(int row) { selectRow(row); }
    int currentMethodId() const;

Q_SIGNALS:
    // The substance's default method changed.
    void defaultMethodChanged(int methodId);

private:
    void reload(int selectId) override;
    int recordCount() const override;
    void setListRow(int row) override;
    void showCurrent() override;
    bool fieldsChanged() const override;
    bool saveFields() override;
    std::optional<MethodRecord> readFields();

    std::vector<MethodRecord> m_methods;

    QTableWidget* m_list = nullptr;
    QLineEdit* m_metoda = nullptr;
    QLineEdit* m_aparatura = nullptr;
    QLineEdit* m_nazwaY = nullptr;
    QLineEdit* m_jednY = nullptr;
    QPlainTextEdit* m_uwagi = nullptr;
    QCheckBox* m_log = nullptr;
    QCheckBox* m_extra = nullptr;
    QWidget* m_extraFields = nullptr;
    QLineEdit* m_wykrywaln = nullptr;
    QLineEdit* m_oznaczaln = nullptr;
    QLineEdit* m_zakres10 = nullptr;
    QLineEdit* m_zakres90 = nullptr;
};

} // namespace lomira
