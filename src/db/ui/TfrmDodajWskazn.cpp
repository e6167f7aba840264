/*
 * Collects a new substance and its first method, or lets the user settle for a similar substance
 * that exists already. Each change of the name runs updateSimilar, which refills the side panel
 * and decides whether adding is allowed. Both ways out, addSubstance and chooseSimilar, set
 * m_substanceId and m_methodId before accepting the dialog, so the caller reads the ids the same
 * way after either. Only addSubstance writes to the database.
 */
#include "db/ui/TfrmDodajWskazn.h"

#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/substances/SubstancesStore.h"
#include "db/substances/TListaWskaznikow.h"
#include "db/ui/EditorFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// The similarity score from which a name counts as already present and "&OK (dodaj)" is disabled.
constexpr int kExactMatch = 100;

// The choices are suggestions only: the user may type another unit. Adding items to an empty combo
// box makes the first one current, so its text appears as the initial value.
QComboBox* editableCombo(const char* name, const QStringList& choices, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->addItems(choices);
    return combo;
}

} // namespace

TfrmDodajWskazn::TfrmDodajWskazn(TDataM& dataModule, const TListaWskaznikow& list, Prompt& prompt,
                                 QWidget* parent)
    : QDialog(parent)
    , m_dataModule(dataModule)
    , m_list(list)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Dodaj wskaźnik (substancję)"));

    m_nazwa = NamedLineEdit("nazwaed", 120, this);
    m_dop = NamedLineEdit("doped", 120, this);
    m_stez = NamedLineEdit("stezed", 120, this);
    m_stez->setText(QStringLiteral("Stężenie"));
    m_jedn = editableCombo(
        "JednCb", {QStringLiteral("mg/dm3"), QStringLiteral("ug/dm3"), QStringLiteral("g/l")},
        this);
    auto* substanceForm = new QFormLayout;
    substanceForm->addRow(QStringLiteral("Nazwa wskaźnika"), m_nazwa);
    substanceForm->addRow(QStringLiteral("w dopelniaczu"), m_dop);
    substanceForm->addRow(QStringLiteral("Nazwa określająca zawartość wskaźnika"), m_stez);
    substanceForm->addRow(QStringLiteral("Jedn. miary"), m_jedn);

    auto* methodGroup = new QGroupBox(QStringLiteral("Metodyka"), this);
    m_metoda = NamedLineEdit("MetodaEd", 250, methodGroup);
    m_mierz = NamedLineEdit("MierzEd", 120, methodGroup);
    m_mierz->setText(QStringLiteral("absorbancja"));
    m_jmY = editableCombo("JmYCb", {QStringLiteral("mV")}, methodGroup);
    // Clears the "mV" that became current when it was added. Otherwise a user who skipped the
    // field would store that unit with the method.
    m_jmY->setCurrentText(QString());
    m_aparat = NamedLineEdit("AparatEd", 250, methodGroup);
    m_log = new QCheckBox(QStringLiteral("Zależność logarytmiczna"), methodGroup);
    m_log->setObjectName(QStringLiteral("LogCb"));
    auto* methodForm = new QFormLayout(methodGroup);
    methodForm->addRow(QStringLiteral("Metoda"), m_metoda);
    methodForm->addRow(QStringLiteral("Mierzona wielkość"), m_mierz);
    methodForm->addRow(QStringLiteral("Jedn miary"), m_jmY);
    methodForm->addRow(QStringLiteral("Aparatura"), m_aparat);
    methodForm->addRow(m_log);

    m_similarPanel = new QFrame(this);
    m_similarPanel->setObjectName(QStringLiteral("PanelPodobn"));
    m_similarPanel->setFrameShape(QFrame::StyledPanel);
    m_similarList = new QListWidget(m_similarPanel);
    m_similarList->setObjectName(QStringLiteral("ListaPodobn"));
    auto* choose = new QPushButton(QStringLiteral("Wybierz"), m_similarPanel);
    choose->setObjectName(QStringLiteral("WybierzBtn"));
    choose->setToolTip(QStringLiteral("Wybierz wskaźnik z listy"));
    connect(choose, &QPushButton::clicked, this, &TfrmDodajWskazn::chooseSimilar);
    auto* similarLayout = new QVBoxLayout(m_similarPanel);
    auto* warning = new QLabel(
        QStringLiteral("Uwaga: na liście wskaźników znajdują się wpisy o podobnej nazwie"),
        m_similarPanel);
    warning->setWordWrap(true);
    similarLayout->addWidget(warning);
    similarLayout->addWidget(m_similarList);
    similarLayout->addWidget(choose);
    // The name is still empty, so there is nothing to compare; updateSimilar shows the panel once
    // a match turns up.
    m_similarPanel->hide();

    m_ok = new QPushButton(QStringLiteral("&OK (dodaj)"), this);
    m_ok->setObjectName(QStringLiteral("OkBtn"));
    // Enter adds the substance, as long as updateSimilar has not disabled the button.
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(m_ok, &QPushButton::clicked, this, &TfrmDodajWskazn::addSubstance);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addLayout(substanceForm);
    left->addWidget(methodGroup);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_similarPanel);

    // Connected last, when the panel, its list and the button that updateSimilar changes all
    // exist.
    connect(m_nazwa, &QLineEdit::textChanged, this, &TfrmDodajWskazn::updateSimilar);
}

// m_similar and the list are filled in the same order, because chooseSimilar uses the list row as
// an index into m_similar.
void TfrmDodajWskazn::updateSimilar(const QString& typed) {
    m_similar = SimilarSubstances(m_list, typed);
    m_similarList->clear();
    for (const SimilarSubstance& similar : m_similar)
        m_similarList->addItem(similar.nazwa);
    // Selecting the first row lets "Wybierz" work at once, without a click in the list.
    if (!m_similar.empty())
        m_similarList->setCurrentRow(0);
    m_similarPanel->setVisible(!m_similar.empty());
    // Only the first score is looked at, so this relies on the best match coming first. A first
    // score of 99 still allows adding; 100 does not.
    m_ok->setEnabled(m_similar.empty() || m_similar.front().score < kExactMatch);
}

// Trimming serves only the test for a blank name; the substance gets the name as typed. The other
// fields may be left empty.
void TfrmDodajWskazn::addSubstance() {
    if (m_nazwa->text().trimmed().isEmpty()) {
        m_prompt.warning(QStringLiteral("Dodaj wskaźnik (substancję)"),
                         QStringLiteral("Podaj nazwę wskaźnika."));
        return;
    }
    SubstanceRecord substance;
    substance.nazwa = m_nazwa->text();
    substance.nazwa_dop = m_dop->text();
    substance.nazwa_x = m_stez->text();
    substance.jm_x = m_jedn->currentText();
    MethodRecord method;
    method.metoda = m_metoda->text();
    method.nazwa_y = m_mierz->text();
    method.jedn_y = m_jmY->currentText();
    method.log = m_log->isChecked();
    method.aparatura = m_aparat->text();
    // The ids are taken over only after the insert has returned, so after a DatabaseError they
    // keep their earlier values, and the typed data stays in the open dialog for another try.
    try {
        const NewSubstanceIds ids =
            SubstancesStore(m_dataModule).insertSubstance(substance, method);
        m_substanceId = ids.substanceId;
        m_methodId = ids.methodId;
    } catch (const DatabaseError& error) {
        m_prompt.warning(QStringLiteral("Błąd podczas dodawania wskaźnika"), error.message());
        return;
    }
    accept();
}

// Nothing is stored here: the ids come from the list of substances in memory.
void TfrmDodajWskazn::chooseSimilar() {
    const int row = m_similarList->currentRow();
    // The row is -1 when nothing is selected; the dialog then stays open.
    if (row < 0 || row >= static_cast<int>(m_similar.size()))
        return;
    m_substanceId = m_similar[static_cast<std::size_t>(row)].id;
    const TSubstan* substance = m_list.Substancja_z_id(m_substanceId);
    // Either lookup may give null. The method id is then 0, the same value as before any choice,
    // while the substance id is still handed over.
    const Tmetoda* first = substance ? substance->Metoda(0) : nullptr;
    m_methodId = first ? first->id : 0;
    accept();
}

} // namespace lomira
