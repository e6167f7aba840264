/*
 * Lets the user edit the corridor pairs in a dialog and stores them in the settings on OK. All
 * rows exist from the start, and the count box decides which are enabled and which pary() returns.
 * Colours live in m_barwy, with the buttons only showing them.
 */
#include "charts/study/ui/TfrmOpcjeKorytarza.h"

#include "base/IniFile.h"
#include "base/Prompt.h"
#include "charts/study/CorridorSettings.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lomira {

namespace {

void pokazKolor(QPushButton* przycisk, const QColor& kolor) {
    przycisk->setStyleSheet(QStringLiteral("background-color: %1").arg(kolor.name()));
}

} // namespace

TfrmOpcjeKorytarza::TfrmOpcjeKorytarza(const std::vector<ParaKorytarza>& pary, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Opcje rysowania granic przedziału ufności"));
    auto* uklad = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    siatka->addWidget(new QLabel(QStringLiteral("Liczba  par linii")), 0, 0);
    m_liczba = new QSpinBox(this);
    m_liczba->setRange(1, kMaxParKorytarza);
    siatka->addWidget(m_liczba, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("m")), 1, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor linii")), 1, 2);
    // The row arrays hold five entries and are indexed unchecked here, so kMaxParKorytarza must
    // not exceed five.
    for (int k = 0; k < kMaxParKorytarza; ++k) {
        const auto i = static_cast<std::size_t>(k);
        siatka->addWidget(new QLabel(QString::number(k + 1)), k + 2, 0);
        m_m[i] = new QSpinBox(this);
        m_m[i]->setRange(0, kMaxMKorytarza);
        siatka->addWidget(m_m[i], k + 2, 1);
        m_kolory[i] = new QPushButton(this);
        siatka->addWidget(m_kolory[i], k + 2, 2);
        connect(m_kolory[i], &QPushButton::clicked, this, [this, k] {
            const QColor wybrany =
                QColorDialog::getColor(m_barwy.at(static_cast<std::size_t>(k)), this);
            // A cancelled colour dialog returns an invalid colour, and the old one stays.
            if (wybrany.isValid())
                ustawKolor(k, wybrany);
        });
        // Rows past the stored pairs get defaults, numbered from 1: with two pairs stored, the
        // third row takes DomyslnaParaKorytarza(3).
        const ParaKorytarza para = i < pary.size() ? pary[i] : DomyslnaParaKorytarza(k + 1);
        m_m[i]->setValue(para.m);
        ustawKolor(k, para.kolor);
    }
    // An empty list still shows one pair. The signal is connected only afterwards, so the
    // constructor ends with its own pokazPary call.
    m_liczba->setValue(static_cast<int>(std::max<std::size_t>(1, pary.size())));
    connect(m_liczba, &QSpinBox::valueChanged, this, &TfrmOpcjeKorytarza::pokazPary);
    uklad->addLayout(siatka);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
    pokazPary();
}

// The one place that changes a colour, which keeps m_barwy and the button in step; an index out of
// range throws.
void TfrmOpcjeKorytarza::ustawKolor(int k, const QColor& kolor) {
    m_barwy.at(static_cast<std::size_t>(k)) = kolor;
    pokazKolor(m_kolory.at(static_cast<std::size_t>(k)), kolor);
}

// Unused rows are disabled but not cleared, so raising the count again brings their values back.
void TfrmOpcjeKorytarza::pokazPary() {
    for (int k = 0; k < kMaxParKorytarza; ++k) {
        const bool uzyta = k < m_liczba->value();
        m_m.at(static_cast<std::size_t>(k))->setEnabled(uzyta);
        m_kolory.at(static_cast<std::size_t>(k))->setEnabled(uzyta);
    }
}

std::vector<ParaKorytarza> TfrmOpcjeKorytarza::pary() const {
    std::vector<ParaKorytarza> wynik;
    for (int k = 0; k < m_liczba->value(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        wynik.push_back(ParaKorytarza{m_m[i]->value(), m_barwy[i]});
    }
    return wynik;
}

bool EdytujParyKorytarza(IniFile& ustawienia, Prompt& prompt, QWidget* parent) {
    TfrmOpcjeKorytarza okno(CzytajParyKorytarza(ustawienia), parent);
    if (okno.exec() != QDialog::Accepted)
        return false;
    // A failed write is reported, yet the answer is still true because the user confirmed.
    if (!ZapiszParyKorytarza(ustawienia, okno.pary()))
        prompt.settingsNotWritten(ustawienia.path());
    return true;
}

} // namespace lomira
