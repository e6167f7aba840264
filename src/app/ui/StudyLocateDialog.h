#pragma once

#include "app/ui/StudyListModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lomira {

// "Wyszukiwanie zaawansowane": the column, the text and how it must match.
// "Znajdź pierwszy" and "Znajdź następny" ask the list to move its cursor and
// leave the dialog open for the next search.
class StudyLocateDialog : public QDialog {
    Q_OBJECT
public:
    explicit StudyLocateDialog(QWidget* parent = nullptr);

    StudyLocate criteria() const;

    QComboBox* columnBox() const { return m_column; }
    QLineEdit* textEdit() const { return m_text; }
    QComboBox* matchBox() const { return m_match; }
    QCheckBox* caseBox() const { return m_case; }
    QPushButton* findFirstButton() const { return m_findFirst; }
    QPushButton* findNextButton() const { return m_findNext; }

Q_SIGNALS:
    void findRequested(const StudyLocate& what, bool fromStart);

private:
    QComboBox* m_column;
    QLineEdit* m_text;
    QComboBox* m_match;
    QCheckBox* m_case;
    QPushButton* m_findFirst;
    QPushButton* m_findNext;
};

} // namespace lomira
