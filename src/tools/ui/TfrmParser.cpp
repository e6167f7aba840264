/*
 * Connects an expression editor to an ExpressionSheet and shows what the evaluation yields. Oblicz
 * sends the editor's lines through the sheet with the current format and fills the two result
 * labels; Raport writes the sheet's history to a file and opens it. Slider and check box write
 * straight into the caller's ResultFormat, which is held by reference like the prompt, so both
 * must outlive the window.
 */
#include "tools/ui/TfrmParser.h"

#include "base/Prompt.h"
#include "base/TextLinesFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

const QString kReportFile = QStringLiteral("raport_z_obliczeń.txt");

} // namespace

TfrmParser::TfrmParser(ResultFormat& format, Prompt& prompt, QString reportFolder, UrlOpener open,
                       HelpOpener showHelp, QWidget* parent)
    : QDialog(parent)
    , m_format(format)
    , m_prompt(prompt)
    , m_reportFolder(std::move(reportFolder))
    , m_open(std::move(open)) {
    setWindowTitle(QStringLiteral("Obliczanie wartości wyrażeń matematycznych"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Wyrażenie"), this));
    m_EqMem = new QPlainTextEdit(this);
    layout->addWidget(m_EqMem, 1);

    auto* result = new QGroupBox(QStringLiteral("Wynik"), this);
    auto* resultRow = new QHBoxLayout(result);
    m_WynikLbl = new QLabel(result);
    m_WynikLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* copy = new QToolButton(result);
    copy->setText(QStringLiteral("Kopiuj"));
    copy->setToolTip(QStringLiteral("Kopiuj do schowka"));
    connect(copy, &QToolButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_WynikLbl->text()); });
    resultRow->addWidget(m_WynikLbl, 1);
    resultRow->addWidget(copy);
    layout->addWidget(result);

    auto* intermediate = new QGroupBox(QStringLiteral("Wyniki pośrednie"), this);
    auto* intermediateColumn = new QVBoxLayout(intermediate);
    m_Posrlbl = new QLabel(intermediate);
    m_Posrlbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    intermediateColumn->addWidget(m_Posrlbl);
    layout->addWidget(intermediate);

    auto* formatRow = new QHBoxLayout;
    m_Preclbl = new QLabel(QStringLiteral("Precyzja"), this);
    m_PrecTb = new QSlider(Qt::Horizontal, this);
    m_PrecTb->setRange(1, 12);
    // Set before the signal is connected, so that opening the window does not write to m_format;
    // for the same reason the label shows the number only after the slider has moved.
    m_PrecTb->setValue(m_format.decimals);
    m_PrecTb->setToolTip(QStringLiteral("Liczba znaków po przecinku"));
    connect(m_PrecTb, &QSlider::valueChanged, this, &TfrmParser::setDecimals);
    m_Ecb = new QCheckBox(QStringLiteral("E"), this);
    m_Ecb->setToolTip(QStringLiteral("Zapis naukowy"));
    m_Ecb->setChecked(m_format.scientific);
    // Only the format changes here; values already shown keep their form until the next Oblicz.
    connect(m_Ecb, &QCheckBox::toggled, this, [this](bool on) { m_format.scientific = on; });
    formatRow->addWidget(m_Preclbl);
    formatRow->addWidget(m_PrecTb, 1);
    formatRow->addWidget(m_Ecb);
    layout->addLayout(formatRow);

    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& text) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("Oblicz")), &QPushButton::clicked, this, &TfrmParser::Oblicz);
    connect(button(QStringLiteral("Czyść")), &QPushButton::clicked, this, &TfrmParser::Czysc);
    connect(button(QStringLiteral("Raport")), &QPushButton::clicked, this, &TfrmParser::Raport);
    QPushButton* help = button(QStringLiteral("&Pomoc"));
    // Calling an empty std::function throws. A disabled button sends no click, so the handler
    // below needs no test of its own.
    help->setEnabled(static_cast<bool>(showHelp));
    connect(help, &QPushButton::clicked, this, [showHelp] { showHelp(); });
    connect(button(QStringLiteral("&Zamknij")), &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(buttons);
    resize(520, 460);
}

void TfrmParser::setDecimals(int decimals) {
    m_format.decimals = decimals;
    m_Preclbl->setText(QStringLiteral("Precyzja: ") + QString::number(decimals));
}

void TfrmParser::Oblicz() {
    const QStringList lines = m_EqMem->toPlainText().split(QLatin1Char('\n'));
    const SheetOutcome outcome = m_sheet.evaluate(lines, m_format);
    // Errors do not stop the display: each is reported in its own message, then a result is shown
    // if the sheet has one. Without one, the labels keep the values of the previous calculation.
    for (const LineError& error : outcome.errors)
        m_prompt.error(QStringLiteral("Błąd"), error.message);
    if (!m_EqMem->toPlainText().isEmpty() && outcome.hasResult) {
        m_WynikLbl->setText(FormatResult(outcome.lastValue, m_format));
        m_Posrlbl->setText(NamedValuesText(outcome.namedValues, m_format));
    }
}

void TfrmParser::Czysc() {
    // Clears only what is visible; m_sheet is not touched, so a later report still holds the
    // earlier evaluations.
    m_EqMem->clear();
    m_WynikLbl->clear();
    m_Posrlbl->clear();
}

QString TfrmParser::reportPath() const {
    return QDir(m_reportFolder).filePath(kReportFile);
}

void TfrmParser::Raport() {
    // The file is opened only after a successful save; otherwise an older report of the same name
    // could pass for the current one.
    const Status saved = SaveTextLines(reportPath(), m_sheet.history());
    if (!saved) {
        m_prompt.error(QStringLiteral("Błąd zapisu raportu"), saved.error());
        return;
    }
    OpenWithAssociatedApplication(reportPath(), m_prompt, m_open);
}

void TfrmParser::setExpressionText(const QString& text) {
    m_EqMem->setPlainText(text);
}

QString TfrmParser::resultText() const {
    return m_WynikLbl->text();
}

QString TfrmParser::intermediateText() const {
    return m_Posrlbl->text();
}

} // namespace lomira
