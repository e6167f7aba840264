#pragma once

#include "db/substances/SubstanceRecords.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace lomira {

class Prompt;
class SubstancesStore;

// "Lista metodyk" of the substances editor: the methods of the current
// substance with the default one marked, edited in fields and saved explicitly
// (moving to another method saves the pending edits first).
class MethodsPage : public QWidget {
    Q_OBJECT

public:
    MethodsPage(SubstancesStore& store, Prompt& prompt, QChar decimalSeparator,
                QWidget* parent = nullptr);

    // Shows the methods of the substance (none for a substance id of 0).
    void setSubstance(const SubstanceRecord& substance);
    // Saves the edited fields; false when they could not be saved (the user was told).
    bool postPending();
    void cancelPending();

    // "Dodaj", "Usuń" and "&Domyślna".
    void addMethod();
    void deleteMethod();
    void makeDefault();
    // Moves to a method by its position.
    void selectMethod(int row);
    int currentMethodId() const;

Q_SIGNALS:
    // The substance's default method changed.
    void defaultMethodChanged(int methodId);

private:
    void reload(int selectId);
    void showCurrent();
    bool fieldsChanged() const;
    std::optional<MethodRecord> readFields();

    SubstancesStore& m_store;
    Prompt& m_prompt;
    QChar m_decimalSeparator;
    SubstanceRecord m_substance;
    std::vector<MethodRecord> m_methods;
    int m_current = -1;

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
