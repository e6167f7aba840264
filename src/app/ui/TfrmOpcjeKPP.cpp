/*
 * Turns a set of card options into widgets and, on OK, writes them back to the settings file. The
 * constructor fills the check boxes and the radio group from the options it is given, options()
 * reads the same widgets back, and accept() saves that result before the window may close. Unsaved
 * choices live in the widgets alone, so cancelling has nothing to undo.
 */
#include "app/ui/TfrmOpcjeKPP.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "reports/templates/UserTemplateFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

TfrmOpcjeKPP::TfrmOpcjeKPP(QString userSettingsFile, Prompt& prompt,
                           const RepeatedCardOptions& current,
                           std::function<QString()> templateFolder, UrlOpener opener,
                           QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_prompt(prompt)
    , m_templateFolder(std::move(templateFolder))
    , m_opener(std::move(opener)) {
    setWindowTitle(QStringLiteral("Opcje karty prób powtórzonych"));
    // addBox() appends to layout(), so the layout must be installed before its first call; the
    // order of the calls is the order on the screen.
    auto* layout = new QVBoxLayout(this);
    m_abs =
        addBox("AbsCb", QStringLiteral("Obliczać wartość absolutną rozstępu "), current.absoluteR);
    auto* note = new QLabel(
        QStringLiteral("Uwaga: wartość absolutna jest obliczana zawsze dla kart wielu poziomow"),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_granice = addBox("GraniceCb", QStringLiteral("Drukować granice"), current.limits);

    auto* method = new QGroupBox(QStringLiteral("Granice rozstępu"), this);
    auto* methodLayout = new QVBoxLayout(method);
    m_metoda = new QButtonGroup(this);
    m_metoda->setObjectName(QStringLiteral("GraniceRozstepuRg"));
    const QStringList items{QStringLiteral("Z odchylenia stand. rozstępu"),
                            QStringLiteral("Rśr * mnożnik")};
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items.at(i), method);
        // The id is the value kept in rangeLimits: 0 for the first item, 1 for the second.
        // Reordering the items would change what an already saved value selects.
        m_metoda->addButton(radio, i);
        methodLayout->addWidget(radio);
    }
    // Any value but 1 falls back to the first item: a stored 2 checks button 0, where button(2)
    // would return null.
    m_metoda->button(current.rangeLimits == 1 ? 1 : 0)->setChecked(true);
    layout->addWidget(method);
    m_rysuj = addBox("RysujCb", QStringLiteral("Rysować linie granic na wykresie rozstępu"),
                     current.drawLimits);

    auto* edit = new QPushButton(QStringLiteral("Edytuj wzorzec raportu użytkownika"), this);
    edit->setObjectName(QStringLiteral("EdytujWzorzecBtn"));
    edit->setToolTip(QStringLiteral("Wzorzec z pliku wzorzec_karty_r.rtf powinien być w katalogu "
                                    "aplikacji,\r\njeśli go tam nie  to zostanie utworzony"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then open
    // the template instead of pressing OK.
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, &TfrmOpcjeKPP::editTemplate);
    layout->addWidget(edit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QCheckBox* TfrmOpcjeKPP::addBox(const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    layout()->addWidget(box);
    return box;
}

void TfrmOpcjeKPP::editTemplate() {
    const QString folder = m_templateFolder();
    if (!folder.isEmpty())
        EditRCardTemplate(folder, m_prompt, m_opener);
}

RepeatedCardOptions TfrmOpcjeKPP::options() const {
    // The values go in by position, so their order must follow the fields of RepeatedCardOptions.
    return {m_abs->isChecked(), m_granice->isChecked(), m_metoda->checkedId() == 1 ? 1 : 0,
            m_rysuj->isChecked()};
}

void TfrmOpcjeKPP::accept() {
    IniFile settings(m_userSettingsFile);
    // A failed write returns before the base accept(), so the window stays open with the choices
    // still in it.
    if (!WriteRepeatedCardOptions(settings, options())) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

} // namespace lomira
