/*
 * Collects the terms of an advanced search and hands them out as a StudyLocate. The dialog does
 * not search: each find button emits findRequested() with the criteria as they stand at the click,
 * and the receiver does the work. The combo boxes carry the column and match values as item data,
 * which criteria() reads back.
 */
#include "app/ui/StudyLocateDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

StudyLocateDialog::StudyLocateDialog(QWidget* parent)
    : QDialog(parent)
    , m_column(new QComboBox(this))
    , m_text(new QLineEdit(this))
    , m_match(new QComboBox(this))
    , m_case(new QCheckBox(QStringLiteral("Uwzględniaj wielkość liter"), this))
    , m_findFirst(new QPushButton(QStringLiteral("Znajdź pierwszy"), this))
    , m_findNext(new QPushButton(QStringLiteral("Znajdź następny"), this)) {
    setWindowTitle(QStringLiteral("Wyszukiwanie zaawansowane"));
    // The id column has no title, so its field name "ID" is shown instead. The column number
    // travels as item data, independent of the item's position.
    for (int column = 0; column < StudyListModel::cCount; ++column) {
        const QString title = StudyListModel::columnTitle(column);
        m_column->addItem(title.isEmpty() ? StudyListModel::columnField(column) : title, column);
    }
    // The first item added to an empty combo box becomes current, so matching any part is the
    // initial choice.
    m_match->addItem(QStringLiteral("Dowolna część pola"), StudyLocate::mAnyPart);
    m_match->addItem(QStringLiteral("Początek pola"), StudyLocate::mStart);
    m_match->addItem(QStringLiteral("Całe pole"), StudyLocate::mWhole);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Pole:"), m_column);
    form->addRow(QStringLiteral("Szukany tekst:"), m_text);
    form->addRow(QStringLiteral("Dopasowanie:"), m_match);
    form->addRow(QString(), m_case);
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_findFirst);
    buttons->addWidget(m_findNext);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Enter in the dialog therefore starts the search from the top, not the next one.
    m_findFirst->setDefault(true);

    // The flag is the only difference between the two buttons: true asks for a search from the
    // start.
    connect(m_findFirst, &QPushButton::clicked, this,
            [this] { Q_EMIT findRequested(criteria(), true); });
    connect(m_findNext, &QPushButton::clicked, this,
            [this] { Q_EMIT findRequested(criteria(), false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// The cast relies on the constructor storing only StudyLocate::Match values in m_match.
StudyLocate StudyLocateDialog::criteria() const {
    StudyLocate what;
    what.column = m_column->currentData().toInt();
    what.text = m_text->text();
    what.match = static_cast<StudyLocate::Match>(m_match->currentData().toInt());
    what.caseSensitive = m_case->isChecked();
    return what;
}

} // namespace lomira
