/*
 * Lets the user decide under which substance, method and person of this database the study read
 * from an XML file goes, and stores nothing itself. The constructor shows the file's header, fills
 * the pickers, preselects what MatchImport found and only then connects the signals. Picker rows
 * are positions in the substance and person lists, and target() turns them into ids. The method
 * picker depends on the substance, so each change of substance has to go through SubstCbChange.
 */
#include "exchange/ui/TfrmImpXML.h"

#include "db/persons/TListaOsob.h"
#include "db/substances/TListaWskaznikow.h"
#include "db/ui/TfrmSzukW.h"
#include "exchange/ImportMatching.h"
#include "model/StudyTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lomira {

// The lists and the prompt are kept by reference and must outlive the window; the header is only
// read here.
TfrmImpXML::TfrmImpXML(const QString& fileName, const XmlStudyHeader& header,
                       const TListaWskaznikow& substances, const TListaOsob& persons,
                       Prompt& prompt, ShowHelp showHelp, QWidget* parent)
    : QDialog(parent)
    , m_substanceList(substances)
    , m_personList(persons)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Plik:") + fileName);

    auto* read = new QGroupBox(QStringLiteral("Dane odczytane z pliku"));
    auto* readLayout = new QVBoxLayout(read);
    readLayout->addWidget(new QLabel(QStringLiteral("Substancja: ") + header.substancja));
    readLayout->addWidget(new QLabel(QStringLiteral("Metodyka: ") + header.metodyka));
    readLayout->addWidget(new QLabel(QStringLiteral("Osoba: ") + header.osoba));
    readLayout->addWidget(
        new QLabel(QStringLiteral("Typ danych: ") + StudyTypeNames().value(header.typ)));

    auto* store = new QGroupBox(QStringLiteral("Zapisz z następującymi ustawieniami"));
    auto* storeLayout = new QFormLayout(store);
    m_substances = new QComboBox;
    // Rows are added in list order, so a row number can be passed straight to Substancja() and
    // Id_metody().
    for (int nr = 0; nr < substances.Count(); ++nr)
        m_substances->addItem(substances.Nazwa(nr));
    auto* search = new QToolButton;
    search->setText(QStringLiteral("..."));
    search->setToolTip(QStringLiteral("Szukaj"));
    auto* substanceRow = new QHBoxLayout;
    substanceRow->addWidget(m_substances, 1);
    substanceRow->addWidget(search);
    storeLayout->addRow(QStringLiteral("Substancja"), substanceRow);
    m_methods = new QComboBox;
    storeLayout->addRow(QStringLiteral("Metodyka"), m_methods);
    m_persons = new QComboBox;
    m_persons->addItems(PersonNames(persons));
    storeLayout->addRow(QStringLiteral("Osoba"), m_persons);

    m_edit = new QCheckBox(QStringLiteral("Edycja po imporcie"));
    m_edit->setChecked(true);
    auto* buttons = new QDialogButtonBox;
    m_save = buttons->addButton(QStringLiteral("OK (Zapisz)"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("&Pomoc"), QDialogButtonBox::HelpRole);
    // Decided once, as neither the substance nor the person picker is refilled later.
    m_save->setEnabled(substances.Count() > 0 && !PersonNames(persons).isEmpty());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(read);
    layout->addWidget(store);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);

    const ImportChoice choice = MatchImport(header, substances, persons);
    m_substances->setCurrentIndex(choice.substance);
    // Must come before the method is set: it clears and refills the method picker and selects the
    // substance's default, which the matched method then replaces.
    SubstCbChange(choice.substance);
    m_methods->setCurrentIndex(choice.method);
    m_persons->setCurrentIndex(choice.person);

    // activated fires only when the user picks a row, not on setCurrentIndex, so code that sets
    // the substance has to call SubstCbChange itself.
    connect(m_substances, &QComboBox::activated, this, &TfrmImpXML::SubstCbChange);
    connect(search, &QToolButton::clicked, this, &TfrmImpXML::searchSubstance);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [showHelp] { showHelp(QStringLiteral("wymiana_xml.html")); });
}

// When there is no substance at this position the method picker stays empty.
void TfrmImpXML::SubstCbChange(int substance) {
    m_methods->clear();
    if (const TSubstan* s = m_substanceList.Substancja(substance)) {
        for (const Tmetoda& method : s->metody)
            m_methods->addItem(method.nazwa);
        m_methods->setCurrentIndex(s->Nr_def_met());
    }
}

// The search opens on the current substance, or with id 0 when none is selected. Cancelling leaves
// both pickers as they were.
void TfrmImpXML::searchSubstance() {
    const TSubstan* current = m_substanceList.Substancja(m_substances->currentIndex());
    TfrmSzukW search(m_substanceList, m_prompt, current ? current->id : 0, this);
    if (search.exec() != QDialog::Accepted)
        return;
    // The search returns an id while the picker works with positions. A negative position means
    // the id is not in the list, and the selection is kept.
    const int nr = m_substanceList.Nr_substancji(search.chosenId());
    if (nr < 0)
        return;
    m_substances->setCurrentIndex(nr);
    SubstCbChange(nr);
}

// The substance id is 0 when none is selected. The method is looked up by the pair of substance
// position and method row, so both pickers must belong together.
ImportTarget TfrmImpXML::target() const {
    const int substance = m_substances->currentIndex();
    const TSubstan* s = m_substanceList.Substancja(substance);
    return {s ? s->id : 0, m_substanceList.Id_metody(substance, m_methods->currentIndex()),
            m_personList.idOfPersonAt(m_persons->currentIndex())};
}

bool TfrmImpXML::editAfterImport() const {
    return m_edit->isChecked();
}

} // namespace lomira
