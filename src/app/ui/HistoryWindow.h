#pragma once

#include "app/core/StudyHistory.h"

#include <QDialog>

class QListWidget;

namespace lomira {

class AppContext;

// "Historia otwieranych i wprowadzanych danych": the recently opened, edited
// and created studies, newest first; "Otwórz" or "Edytuj" closes it with a choice.
class HistoryWindow : public QDialog {
    Q_OBJECT

public:
    HistoryWindow(const StudyHistory& history, AppContext& context, bool canEdit,
                  QWidget* parent = nullptr);

    int chosenId() const { return m_chosenId; }
    bool edit() const { return m_edit; }
    QListWidget* list() const { return m_list; }
    void choose(bool edit);

private:
    QListWidget* m_list = nullptr;
    int m_chosenId = 0;
    bool m_edit = false;
};

} // namespace lomira
