/*
 * Shows the drawing options of a Shewhart chart for editing and gives back the edited set. The
 * constructor copies the given options into the controls and keeps no reference to them, so the
 * caller's record stays as it was. Both buttons just close the dialog with a result code. The
 * caller has to test that code and then call opcje(), which builds a new record from whatever the
 * controls hold.
 */
#include "charts/study/ui/TfrmOpcjeWykrShew.h"

#include "charts/study/MeanChartOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

TfrmOpcjeWykrShew::TfrmOpcjeWykrShew(const TopcjeWykrShew& o, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Opcje wykresu Shewharta"));
    auto* uklad = new QVBoxLayout(this);
    m_srednia = new QCheckBox(QStringLiteral("Rysuj linię średniej"), this);
    m_srednia->setChecked(o.rysuj_srednia);
    uklad->addWidget(m_srednia);
    auto* linie = new QGroupBox(QStringLiteral("Linie granic"), this);
    auto* siatka = new QGridLayout(linie);
    siatka->addWidget(new QLabel(QStringLiteral("Opis górnej linii")), 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Opis dolnej linii")), 0, 2);
    for (int l = 1; l <= 3; ++l) {
        // The same number serves the caption and the grid row, as row 0 holds the headings, while
        // the arrays count from 0. For l = 2 the box reads "±2 SD", stands in row 2 and takes its
        // state from rysuj_odchyl[1].
        const auto i = static_cast<std::size_t>(l - 1);
        m_poziomy[i] = new QCheckBox(QStringLiteral("±%1 SD").arg(l), linie);
        m_poziomy[i]->setChecked(o.rysuj_odchyl[i]);
        m_gorne[i] = new QLineEdit(o.opis_gorny[i], linie);
        m_dolne[i] = new QLineEdit(o.opis_dolny[i], linie);
        // QLineEdit cuts text that is already too long when the limit is set, so an overlong
        // description is shortened on opening and opcje() returns the short form.
        m_gorne[i]->setMaxLength(kDlugoscOpisuLinii);
        m_dolne[i]->setMaxLength(kDlugoscOpisuLinii);
        siatka->addWidget(m_poziomy[i], l, 0);
        siatka->addWidget(m_gorne[i], l, 1);
        siatka->addWidget(m_dolne[i], l, 2);
    }
    uklad->addWidget(linie);
    auto* formularz = new QFormLayout;
    m_polozenie = new QComboBox(this);
    m_polozenie->addItems(
        {QStringLiteral("Na lewo"), QStringLiteral("Na prawo"), QStringLiteral("Centruj")});
    // The list index is itself the stored value: 0 is "Na lewo", 1 "Na prawo", 2 "Centruj".
    // Reordering the captions would change the meaning of options already stored.
    m_polozenie->setCurrentIndex(o.polozenie);
    formularz->addRow(QStringLiteral("Położenie opisów"), m_polozenie);
    uklad->addLayout(formularz);
    m_wartoscSredniej = new QCheckBox(QStringLiteral("Rysuj wartość średniej"), this);
    m_wartoscSredniej->setChecked(o.rysuj_wartosc_sredniej);
    m_wartosciGranic = new QCheckBox(QStringLiteral("Rysuj wartości granic"), this);
    m_wartosciGranic->setChecked(o.rysuj_wartosci_granic);
    m_daty = new QCheckBox(QStringLiteral("Daty na osi X"), this);
    m_daty->setChecked(o.daty_na_osi_x);
    m_dataWNaglowku = new QCheckBox(QStringLiteral("Data w nagłówku"), this);
    m_dataWNaglowku->setChecked(o.data_w_naglowku);
    for (QCheckBox* box : {m_wartoscSredniej, m_wartosciGranic, m_daty, m_dataWNaglowku})
        uklad->addWidget(box);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

// Reads the controls and not the dialog result, so after a cancel it still returns the edited
// state.
TopcjeWykrShew TfrmOpcjeWykrShew::opcje() const {
    TopcjeWykrShew o;
    o.rysuj_srednia = m_srednia->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        o.rysuj_odchyl[i] = m_poziomy[i]->isChecked();
        // Outer spaces are dropped: "  UCL " comes back as "UCL", and a description made of spaces
        // comes back empty.
        o.opis_gorny[i] = m_gorne[i]->text().trimmed();
        o.opis_dolny[i] = m_dolne[i]->text().trimmed();
    }
    o.polozenie = m_polozenie->currentIndex();
    o.rysuj_wartosc_sredniej = m_wartoscSredniej->isChecked();
    o.rysuj_wartosci_granic = m_wartosciGranic->isChecked();
    o.daty_na_osi_x = m_daty->isChecked();
    o.data_w_naglowku = m_dataWNaglowku->isChecked();
    return o;
}

} // namespace lomira
