/*
 * Computes Y for a typed X with the chosen formula and appends each result to a list that can be
 * trimmed, cleared or printed. Input runs from the text field through ParseNumberChecked and
 * ObliczY; a failure in either shows a warning and leaves the list as it was. List items carry
 * their formula, and headings are marked as such, which lets oblicz decide on a new heading and
 * odswiezLicznik skip headings. Whatever changes the list has to refresh the counter afterwards.
 */
#include "app/ui/ObliczYPage.h"

#include "app/core/ObliczenieY.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "model/TLomiraV.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// The formula of a list line; a heading line carries it too.
constexpr int kWzorRole = Qt::UserRole;
// Set on heading lines only; on other lines the missing value reads as false.
constexpr int kNaglowekRole = Qt::UserRole + 1;

} // namespace

ObliczYPage::ObliczYPage(TLomiraV& krzywa, Prompt& prompt, Drukuj drukuj, QWidget* parent)
    : QWidget(parent)
    , m_krzywa(krzywa)
    , m_prompt(prompt)
    , m_drukuj(std::move(drukuj)) {
    auto* wzory = new QGroupBox(QStringLiteral("Wzór"), this);
    auto* wzoryLayout = new QVBoxLayout(wzory);
    m_wzor = new QButtonGroup(this);
    for (int w = kOdzera; w <= kWielomian3st; ++w) {
        auto* radio = new QRadioButton(FormulaNames().at(w), wzory);
        // The button's id is the formula's enum value, so oblicz can cast checkedId() straight
        // back.
        m_wzor->addButton(radio, w);
        wzoryLayout->addWidget(radio);
    }
    // There are buttons only up to kWielomian3st. A default formula beyond it falls back to
    // kLiniowa, since button() would return null for it.
    const int domyslny = krzywa.domyslny_wzor <= kWielomian3st ? krzywa.domyslny_wzor : kLiniowa;
    m_wzor->button(domyslny)->setChecked(true);

    m_x = new QLineEdit(this);
    auto* oblicz = new QPushButton(QStringLiteral("&Oblicz"), this);
    m_wynik = new QLabel(this);
    m_wynik->setFrameShape(QFrame::Panel);
    m_lista = new QListWidget(this);
    m_lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* usunLinie = new QAction(QStringLiteral("Usuń linię obliczeń"), m_lista);
    usunLinie->setShortcut(QKeySequence::Delete);
    // Limits Del to the focused list, so that the key still deletes text in the X field.
    usunLinie->setShortcutContext(Qt::WidgetShortcut);
    m_lista->addAction(usunLinie);
    auto* usunWybrana = new QPushButton(QStringLiteral("&Usuń wybraną poz. (Del)"), this);
    auto* usunWszystko = new QPushButton(QStringLiteral("Usuń wszystko"), this);
    auto* wydruk = new QPushButton(QStringLiteral("Wydruk"), this);
    m_licznik = new QLabel(this);

    auto* dane = new QVBoxLayout;
    dane->addWidget(
        new QLabel(QStringLiteral("Wartość X (") + krzywa.NazwaX() + QLatin1Char(')'), this));
    dane->addWidget(m_x);
    dane->addWidget(oblicz);
    dane->addWidget(
        new QLabel(QStringLiteral("Wynik obliczeń (") + krzywa.NazwaY() + QLatin1Char(')'), this));
    dane->addWidget(m_wynik);
    dane->addStretch();
    auto* gora = new QHBoxLayout;
    gora->addWidget(wzory);
    gora->addLayout(dane);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(usunWybrana);
    przyciski->addWidget(usunWszystko);
    przyciski->addWidget(wydruk);
    przyciski->addStretch();
    przyciski->addWidget(m_licznik);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gora);
    layout->addWidget(m_lista);
    layout->addLayout(przyciski);

    connect(oblicz, &QPushButton::clicked, this, &ObliczYPage::oblicz);
    connect(m_x, &QLineEdit::returnPressed, this, &ObliczYPage::oblicz);
    connect(usunLinie, &QAction::triggered, this, &ObliczYPage::usunWybrana);
    connect(usunWybrana, &QPushButton::clicked, this, &ObliczYPage::usunWybrana);
    connect(usunWszystko, &QPushButton::clicked, this, &ObliczYPage::usunWszystko);
    connect(wydruk, &QPushButton::clicked, this, [this] {
        QStringList linie;
        for (int i = 0; i < m_lista->count(); ++i) {
            linie << m_lista->item(i)->text();
        }
        m_drukuj(linie);
    });
    odswiezLicznik();
}

void ObliczYPage::oblicz() {
    const QChar separator = m_krzywa.Ustawienia().decimalSeparator;
    const Result<double> x = ParseNumberChecked(m_x->text(), separator);
    if (!x) {
        m_prompt.warning(QStringLiteral("Uwaga:"), x.error());
        return;
    }
    const auto wzor = static_cast<TWariantWzoru>(m_wzor->checkedId());
    const TWynikY wynik = ObliczY(m_krzywa, wzor, *x);
    if (!wynik.y) {
        m_prompt.warning(wynik.tytul, wynik.tekst);
        return;
    }
    const QString tekst = FormatFixedPadded(5, 5, *wynik.y, separator);
    m_wynik->setText(tekst);
    // A heading is due when the list is empty or its last line has another formula. Two results
    // with one formula and then one with another give heading, line, line, heading, line: five
    // items, counted as three calculations.
    const QListWidgetItem* ostatnia =
        m_lista->count() > 0 ? m_lista->item(m_lista->count() - 1) : nullptr;
    if (!ostatnia || ostatnia->data(kWzorRole).toInt() != wzor) {
        auto* naglowek = new QListWidgetItem(m_krzywa.zapis_wzoru().trimmed(), m_lista);
        naglowek->setData(kWzorRole, static_cast<int>(wzor));
        naglowek->setData(kNaglowekRole, true);
    }
    // Passing the list as parent appends the item and hands over its ownership. X is shown as
    // typed, not as the parsed number.
    auto* linia = new QListWidgetItem(LiniaObliczeniaY(m_x->text(), tekst), m_lista);
    linia->setData(kWzorRole, static_cast<int>(wzor));
    odswiezLicznik();
}

void ObliczYPage::usunWybrana() {
    // Deleting an item also takes it out of the list; with no current item this deletes null,
    // which does nothing. A heading can be removed too, and the lines under it stay.
    delete m_lista->currentItem();
    odswiezLicznik();
}

void ObliczYPage::usunWszystko() {
    m_lista->clear();
    odswiezLicznik();
}

// Counts afresh each time, because a removed line may have been a heading, which does not change
// the number of calculations.
void ObliczYPage::odswiezLicznik() {
    int ile = 0;
    for (int i = 0; i < m_lista->count(); ++i) {
        if (!m_lista->item(i)->data(kNaglowekRole).toBool()) {
            ++ile;
        }
    }
    m_licznik->setText(LicznikObliczen(ile));
}

} // namespace lomira
