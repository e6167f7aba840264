#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

namespace lomira {

class TListaWskaznikow;

// The selection panel beside the study list: type of data (TypyRg), substance
// (SubstanCb, "Wszystkie" first) and the "Własne" filter.
class SelectionPanel : public QWidget {
    Q_OBJECT

public:
    explicit SelectionPanel(QWidget* parent = nullptr);

    // Refills the substance box from the list, keeping the chosen substance.
    void fillSubstances(const TListaWskaznikow& substances);

    int chosenType() const;
    void setChosenType(int typ);
    // 0 when "Wszystkie" is chosen.
    int chosenSubstance() const;
    // False when the substance is not in the box.
    bool chooseSubstance(int id);
    bool ownOnly() const;
    void setOwnOnly(bool own);

    QPushButton* searchSubstanceButton() const { return m_searchButton; }
    QPushButton* closeButton() const { return m_closeButton; }

Q_SIGNALS:
    // The type, the substance or "Własne" changed while nobody was filling the panel.
    void selectionChanged();

private:
    void typeChanged(int typ);

    QGroupBox* m_typeBox = nullptr;
    QButtonGroup* m_types = nullptr;
    QComboBox* m_substances = nullptr;
    QCheckBox* m_own = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_budowanie = false;
};

} // namespace lomira
