/*
 * Builds the filter panel and reports a change in any of its three filters through one signal. The
 * widgets themselves hold the state: a radio button's id is its index in the type names, and a
 * combo item carries its substance id as data. While m_budowanie is set the handlers still run but
 * emit nothing; filling the box, setting the type and setting "Własne" from code raise it, whereas
 * chooseSubstance does not and so announces its change.
 */
#include "app/ui/SelectionPanel.h"

#include "model/StudyTypes.h"
#include "db/substances/TListaWskaznikow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace lomira {

SelectionPanel::SelectionPanel(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    m_closeButton = new QPushButton(QStringLiteral("Zamknij panel wyboru danych"), this);
    layout->addWidget(m_closeButton);

    m_typeBox = new QGroupBox(QStringLiteral("Typ danych"), this);
    auto* typeLayout = new QVBoxLayout(m_typeBox);
    m_types = new QButtonGroup(this);
    const QStringList& names = StudyTypeNames();
    for (int typ = 0; typ < names.size(); ++typ) {
        auto* button = new QRadioButton(names.at(typ), m_typeBox);
        // The id is given explicitly, since Qt would otherwise assign negative ones that are no
        // index into the names.
        m_types->addButton(button, typ);
        typeLayout->addWidget(button);
    }
    // Needs at least one type name. The signals are not connected yet, so the tooltip is set by
    // hand and nothing is emitted.
    m_types->button(0)->setChecked(true);
    m_typeBox->setToolTip(QStringLiteral("Typ danych: ") + names.at(0));
    layout->addWidget(m_typeBox);

    layout->addWidget(new QLabel(QStringLiteral("Substancja"), this));
    auto* substanceRow = new QHBoxLayout;
    m_substances = new QComboBox(this);
    m_substances->addItem(QStringLiteral("Wszystkie"), 0);
    m_searchButton = new QPushButton(QStringLiteral("..."), this);
    m_searchButton->setToolTip(QStringLiteral("Szukaj substancje"));
    m_searchButton->setMaximumWidth(30);
    substanceRow->addWidget(m_substances, 1);
    substanceRow->addWidget(m_searchButton);
    layout->addLayout(substanceRow);

    m_own = new QCheckBox(QStringLiteral("Własne"), this);
    m_own->setToolTip(
        QStringLiteral("Wyświetla tylko dane wprowadzone przez zalogowanego użytkownika"));
    layout->addWidget(m_own);
    layout->addStretch(1);

    // Switching the type toggles two buttons, the old one off and the new one on; reacting only to
    // the second gives one signal per switch.
    connect(m_types, &QButtonGroup::idToggled, this, [this](int typ, bool checked) {
        if (checked)
            typeChanged(typ);
    });
    connect(m_substances, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_budowanie)
            Q_EMIT selectionChanged();
    });
    connect(m_own, &QCheckBox::toggled, this, [this] {
        if (!m_budowanie)
            Q_EMIT selectionChanged();
    });
}

void SelectionPanel::typeChanged(int typ) {
    m_typeBox->setToolTip(QStringLiteral("Typ danych: ") + StudyTypeNames().value(typ));
    if (!m_budowanie)
        Q_EMIT selectionChanged();
}

void SelectionPanel::fillSubstances(const TListaWskaznikow& substances) {
    // Clearing and refilling move the current index, which would emit signals midway; the former
    // flag value comes back when the method ends.
    QScopedValueRollback<bool> filling(m_budowanie, true);
    const int chosen = chosenSubstance();
    m_substances->clear();
    m_substances->addItem(QStringLiteral("Wszystkie"), 0);
    for (const TSubstan& substance : substances.substances())
        m_substances->addItem(substance.nazwa, substance.id);
    // A substance gone from the list gives -1 and falls back to "Wszystkie" at index 0. That
    // change is silent too, so the caller must refresh whatever depends on the choice.
    const int index = m_substances->findData(chosen);
    m_substances->setCurrentIndex(index < 0 ? 0 : index);
}

int SelectionPanel::chosenType() const {
    // With no button checked Qt returns -1, which is turned into the first type.
    return std::max(m_types->checkedId(), 0);
}

void SelectionPanel::setChosenType(int typ) {
    // An unknown type is ignored and the present choice stays.
    if (QAbstractButton* button = m_types->button(typ); button && !button->isChecked()) {
        QScopedValueRollback<bool> filling(m_budowanie, true);
        button->setChecked(true);
    }
}

int SelectionPanel::chosenSubstance() const {
    return m_substances->currentData().toInt();
}

bool SelectionPanel::chooseSubstance(int id) {
    const int index = m_substances->findData(id);
    if (index < 0)
        return false;
    // Emits selectionChanged through the combo box, unless this substance was already the current
    // one.
    m_substances->setCurrentIndex(index);
    return true;
}

bool SelectionPanel::ownOnly() const {
    return m_own->isChecked();
}

void SelectionPanel::setOwnOnly(bool own) {
    QScopedValueRollback<bool> filling(m_budowanie, true);
    m_own->setChecked(own);
}

} // namespace lomira
