#pragma once

#include "app/core/HistoryStudies.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace lomira {

class Prompt;

// "Historia otwieranych i wprowadzanych danych": the recently opened, edited
// and created studies that are still stored, newest first; "&Otwórz" or
// "&Edytuj" closes it with a choice.
class HistoryWindow : public QDialog {
    Q_OBJECT

public:
    enum Column { cCzas, cTyp, cData, cSubstancja, cSymbol, cAnalityk, cCount };

    HistoryWindow(const std::vector<HistoryStudy>& studies, Prompt& prompt, bool canEdit,
                  QWidget* parent = nullptr);

    int chosenId() const { return m_chosenId; }
    bool edit() const { return m_edit; }
    QTableWidget* table() const { return m_table; }
    QPushButton* openButton() const { return m_open; }
    // Null when the program has no data entry window.
    QPushButton* editButton() const { return m_editButton; }
    void choose(bool edit);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompt& m_prompt;
    QTableWidget* m_table = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_editButton = nullptr;
    int m_chosenId = 0;
    bool m_edit = false;
    bool m_toldEmpty = false;
};

} // namespace lomira
