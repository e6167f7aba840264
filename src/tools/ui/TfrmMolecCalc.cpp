/*
 * Shows a dialog that turns a typed formula into a molar mass, a report and, on request, a carbon
 * multiplier. Typing only sets m_zmieniono; a repeating timer sees the flag and calls Oblicz(),
 * which rewrites the labels and the numbers in m_Mcz and m_Mnozn. wynik() joins those numbers with
 * the formula in the field and the way the dialog was closed. KalkulatorMasy() wraps the whole
 * course in one modal call.
 */
#include "tools/ui/TfrmMolecCalc.h"

#include "tools/MolarMass.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// The longest wait between an edit and its tick; several keystrokes within one interval cost a
// single computation.
constexpr int kRecomputeDelayMs = 300;

// Takes a function rather than a string, so the text is fetched at the click and is the current
// one. The lambda holds its own copy of the function, as this call has long returned by then.
QToolButton* copyButton(QWidget* parent, const QString& hint, std::function<QString()> text) {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("Kopiuj"));
    button->setToolTip(hint);
    QObject::connect(button, &QToolButton::clicked, parent,
                     [text] { QApplication::clipboard()->setText(text()); });
    return button;
}

} // namespace

TfrmMolecCalc::TfrmMolecCalc(bool Oblicz_LZO, bool okMode, const QString& formula,
                             QChar decimalSeparator, HelpOpener showHelp, QWidget* parent)
    : QDialog(parent)
    , m_Oblicz_LZO(Oblicz_LZO)
    , m_separator(decimalSeparator) {
    setWindowTitle(QStringLiteral("Kalkulator masy cząsteczkowej"));
    auto* layout = new QVBoxLayout(this);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(new QLabel(QStringLiteral("Wzór"), this));
    m_FormEd = new QLineEdit(this);
    formulaRow->addWidget(m_FormEd, 1);
    layout->addLayout(formulaRow);

    auto* reportRow = new QHBoxLayout;
    reportRow->addWidget(new QLabel(QStringLiteral("Raport z obliczeń"), this), 1);
    m_KopiujRapBtn = copyButton(this, QStringLiteral("Kopiuj raport do schowka"),
                                [this] { return reportForClipboard(); });
    reportRow->addWidget(m_KopiujRapBtn);
    layout->addLayout(reportRow);
    m_Memo1 = new QPlainTextEdit(this);
    m_Memo1->setReadOnly(true);
    m_Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_Memo1, 1);

    auto* massGroup = new QGroupBox(QStringLiteral("Masa cząsteczkowa"), this);
    auto* massRow = new QHBoxLayout(massGroup);
    m_MasaLbl = new QLabel(QStringLiteral("!"), massGroup);
    massRow->addWidget(m_MasaLbl, 1);
    massRow->addWidget(copyButton(massGroup, QStringLiteral("Kopiuj do schowka"),
                                  [this] { return m_MasaLbl->text(); }));
    layout->addWidget(massGroup);

    m_LZOGb = new QGroupBox(QStringLiteral("Mnożnik  C/Mcz"), this);
    m_LZOGb->setToolTip(QStringLiteral("Mnożnik do obliczenia zawartości Corg"));
    auto* carbonRow = new QHBoxLayout(m_LZOGb);
    m_LZOLbl = new QLabel(m_LZOGb);
    carbonRow->addWidget(m_LZOLbl, 1);
    carbonRow->addWidget(copyButton(m_LZOGb, QStringLiteral("Kopiuj do schowka"),
                                    [this] { return m_LZOLbl->text(); }));
    layout->addWidget(m_LZOGb);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(okMode ? QStringLiteral("OK") : QStringLiteral("&Zamknij"), this);
    // The button accepts in both modes, so Ok is also true after "&Zamknij"; closing the dialog
    // with Escape rejects it.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    if (okMode) {
        auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    auto* help = new QPushButton(QStringLiteral("&Pomoc"), this);
    // Calling an empty std::function throws, so without a help opener the button stays disabled.
    help->setEnabled(static_cast<bool>(showHelp));
    connect(help, &QPushButton::clicked, this, [showHelp] { showHelp(); });
    buttons->addWidget(help);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    // The timer is not single-shot: it ticks as long as the window exists, and a tick without an
    // edit does nothing.
    m_timer->setInterval(kRecomputeDelayMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_zmieniono)
            Oblicz();
    });
    // textEdited is sent for the user's typing but not for setText(), so code that sets the
    // formula has to set the flag or call Oblicz() itself.
    connect(m_FormEd, &QLineEdit::textEdited, this, [this] { m_zmieniono = true; });
    m_timer->start();
    m_FormEd->setText(formula);
    Oblicz();
    resize(460, 420);
}

// The results follow at the next timer tick; a caller that needs them at once calls Oblicz().
void TfrmMolecCalc::setFormula(const QString& formula) {
    m_FormEd->setText(formula);
    m_zmieniono = true;
}

void TfrmMolecCalc::Oblicz() {
    m_zmieniono = false;
    // Cleared before the computation, so a formula that fails cannot hand back the mass of the one
    // before it.
    m_Mcz = 0;
    m_Mnozn = 0;
    const Result<MolarMass> mass = MasaCzasteczkowa(m_FormEd->text());
    if (mass) {
        m_Memo1->setPlainText(MolarMassReport(*mass, m_separator));
        m_MasaLbl->setText(FormatMolarMass(*mass, m_separator));
        m_Mcz = mass->mass;
    } else {
        // An empty field is not treated as an error: the report stays blank instead of showing the
        // message.
        m_Memo1->setPlainText(m_FormEd->text().trimmed().isEmpty() ? QString() : mass.error());
        m_MasaLbl->setText(QStringLiteral("!"));
    }
    // Needs a valid formula, the caller's request and some carbon in it. While the group is hidden
    // its label keeps the last text, so carbonShown() tells whether that text counts.
    const bool carbon = mass && m_Oblicz_LZO && mass->carbonFraction > 0;
    m_LZOGb->setVisible(carbon);
    if (carbon) {
        m_LZOLbl->setText(FormatCarbonFraction(mass->carbonFraction, m_separator));
        m_Mnozn = mass->carbonFraction;
    }
    // The report field also shows error messages, and those get no copy button.
    m_KopiujRapBtn->setVisible(mass.ok());
}

TWynikOblCalc TfrmMolecCalc::wynik() const {
    return {m_Mcz, m_Mnozn, m_FormEd->text(), QDialog::result() == QDialog::Accepted};
}

QString TfrmMolecCalc::reportText() const {
    return m_Memo1->toPlainText();
}
QString TfrmMolecCalc::massText() const {
    return m_MasaLbl->text();
}
QString TfrmMolecCalc::carbonText() const {
    return m_LZOLbl->text();
}
bool TfrmMolecCalc::carbonShown() const {
    // isHidden() reflects the setVisible() call in Oblicz() even before the dialog is on screen,
    // when isVisible() would be false for every child.
    return !m_LZOGb->isHidden();
}
bool TfrmMolecCalc::reportCopyShown() const {
    return !m_KopiujRapBtn->isHidden();
}

QString TfrmMolecCalc::reportForClipboard() const {
    QString text = m_Memo1->toPlainText();
    // The multiplier has its own group in the window, so it is added to the copied report only
    // when that group is shown.
    if (carbonShown())
        text += QStringLiteral("\r\nMnożnik C/Mcz =") + m_LZOLbl->text();
    return text;
}

TWynikOblCalc KalkulatorMasy(bool Oblicz_LZO, bool okMode, const QString& formula,
                             QChar decimalSeparator, TfrmMolecCalc::HelpOpener showHelp,
                             QWidget* parent) {
    TfrmMolecCalc window(Oblicz_LZO, okMode, formula, decimalSeparator, std::move(showHelp),
                         parent);
    window.exec();
    // The window is a local object, so its result is taken after exec() returns and before its
    // widgets are destroyed.
    return window.wynik();
}

} // namespace lomira
