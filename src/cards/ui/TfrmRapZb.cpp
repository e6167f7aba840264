/*
 * Shows one check box per report section and turns the ticks back into a set of flags. The
 * constructor presets the boxes from the given choice, and sekcje() reads their current state,
 * whichever button closed the dialog. A caller therefore has to look at the dialog's result before
 * using the flags.
 */
#include "cards/ui/TfrmRapZb.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace lomira {

TfrmRapZb::TfrmRapZb(const SekcjeRaportuLaczonego& sekcje, bool maPoprzedniaKarte, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zbiorczy raport dla karty kontrolnej"));
    auto* uklad = new QVBoxLayout(this);
    // Boxes appear in the order of these calls, since each is added to the end of the layout. The
    // object name lets a box be found through Qt's object tree.
    const auto pole = [this, uklad](const QString& tekst, const char* nazwa, bool zaznaczone) {
        auto* box = new QCheckBox(tekst, this);
        box->setObjectName(QLatin1String(nazwa));
        box->setChecked(zaznaczone);
        uklad->addWidget(box);
        return box;
    };
    m_karta = pole(QStringLiteral("Karta"), "KartaCb", sekcje.karta);
    m_dixon = pole(QStringLiteral("Test Dixona"), "DixonCb", sekcje.dixon);
    m_grubbs = pole(QStringLiteral("Test Grubbsa"), "GrubbsCb", sekcje.grubbs);
    m_t = pole(QStringLiteral("Test T"), "TCb", sekcje.testT);
    m_f = pole(QStringLiteral("Test F"), "FCb", sekcje.testF);
    m_sygnaly = pole(QStringLiteral("Sygnały ostrzegawcze"), "SygnalyCb", sekcje.sygnaly);
    // Disabling does not clear a tick: a preset T test without a previous card stays ticked but
    // greyed, and sekcje() reports it as false.
    m_t->setEnabled(maPoprzedniaKarte);
    m_f->setEnabled(maPoprzedniaKarte);

    auto* przyciski = new QDialogButtonBox(this);
    // The roles decide which signal a button raises: AcceptRole leads to accepted, RejectRole to
    // rejected.
    przyciski->addButton(QStringLiteral("O&K"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

SekcjeRaportuLaczonego TfrmRapZb::sekcje() const {
    SekcjeRaportuLaczonego wybrane;
    wybrane.karta = m_karta->isChecked();
    wybrane.dixon = m_dixon->isChecked();
    wybrane.grubbs = m_grubbs->isChecked();
    wybrane.testT = m_t->isEnabled() && m_t->isChecked();
    wybrane.testF = m_f->isEnabled() && m_f->isChecked();
    wybrane.sygnaly = m_sygnaly->isChecked();
    return wybrane;
}

} // namespace lomira
