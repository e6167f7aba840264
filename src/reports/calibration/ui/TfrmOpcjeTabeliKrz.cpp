/*
 * Shows one check box for each optional part of the regression printout and saves the choice on
 * OK. The constructor reads the stored options once from the settings file; from then on the boxes
 * alone hold the state. options() collects it from them, and accept() writes it back and closes
 * the dialog only when the write succeeded.
 */
#include "reports/calibration/ui/TfrmOpcjeTabeliKrz.h"

#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

TfrmOpcjeTabeliKrz::TfrmOpcjeTabeliKrz(QString userSettingsFile, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_userSettingsFile(std::move(userSettingsFile))
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Zawartość wydruku obliczeń regresji"));
    // A layout created with the dialog as its parent installs itself there. It must exist before
    // the first addBox, which reaches it through layout() and would otherwise get a null pointer.
    new QVBoxLayout(this);
    const RegressionReportOptions stored = ReadRegressionReportOptions(IniFile(m_userSettingsFile));
    // Each box is appended to the layout as it is made, so the order of these calls is the order
    // on the screen.
    m_zmienn =
        addBox("ZmiennCb", QStringLiteral("Współczynnik zmienności metody"), stored.zmiennosc);
    m_ufn = addBox("ufnCb", QStringLiteral("Przedział ufności współczynników a i b"),
                   stored.przedzialUfnosci);
    m_istotn = addBox("IstotnCb", QStringLiteral("Test istotności współczynników a i b"),
                      stored.istotnoscAB);
    m_istKorel =
        addBox("IstKorelCb", QStringLiteral("Test istotności korelacji"), stored.istotnoscR);
    m_wykryw = addBox("WykrywCb", QStringLiteral("Granica wykrywalności"), stored.wykrywalnosc);
    m_oznacz =
        addBox("OznaczCb", QStringLiteral("Granica oznaczalności ilościowej"), stored.oznaczalnosc);
    m_sa = addBox("Sacb", QStringLiteral("Sa - odchylenie wspólczynnika przesunięcia"), stored.Sa);
    m_sb = addBox("SbCb", QStringLiteral("Sb - odchylenie współczynnika nachylenia"), stored.Sb);
    auto* note = new QLabel(
        QStringLiteral("Uwaga: opcje dotyczące współczynników a i b oraz granic wykrywalności i "
                       "oznaczalności  dotyczą wyłącznie  funkcji liniowej                    "
                       "        Y = a +  b*X"),
        this);
    note->setWordWrap(true);
    layout()->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // The call is virtual, so OK reaches the override that saves the options.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

// The dialog owns the box; the pointer returned is kept only so that options() can read its state.
QCheckBox* TfrmOpcjeTabeliKrz::addBox(const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    layout()->addWidget(box);
    return box;
}

RegressionReportOptions TfrmOpcjeTabeliKrz::options() const {
    // The result starts from the struct's defaults and not from the stored options. An option
    // without a box here would leave with its default, whatever the file held.
    RegressionReportOptions options;
    options.przedzialUfnosci = m_ufn->isChecked();
    options.istotnoscAB = m_istotn->isChecked();
    options.istotnoscR = m_istKorel->isChecked();
    options.wykrywalnosc = m_wykryw->isChecked();
    options.oznaczalnosc = m_oznacz->isChecked();
    options.zmiennosc = m_zmienn->isChecked();
    options.Sa = m_sa->isChecked();
    options.Sb = m_sb->isChecked();
    return options;
}

void TfrmOpcjeTabeliKrz::accept() {
    IniFile settings(m_userSettingsFile);
    // On failure the dialog stays open with the boxes as the user set them, and the result of the
    // dialog is not yet accepted.
    if (!WriteRegressionReportOptions(settings, options())) {
        m_prompt.settingsNotWritten(m_userSettingsFile);
        return;
    }
    QDialog::accept();
}

} // namespace lomira
