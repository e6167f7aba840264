/*
 * Edits page margins held by reference, so the TMarginesyQX object must outlive the dialog. The
 * constructor copies the four margins into spin boxes and builds the paper text. On OK, accept()
 * copies the values back and saves them, and closes the window only when saving worked. Cancel
 * goes through reject(), which writes nothing.
 */
#include "charts/ui/TfrmRvMargins.h"

#include "base/Prompt.h"
#include "charts/TMarginesyQX.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Paper sizes come in millimetres but are shown in centimetres: 297 with a comma as separator
// gives "29,7".
QString centimetres(double mm, QChar decimalSeparator) {
    return QString::number(mm / 10, 'f', 1).replace(u'.', decimalSeparator);
}

} // namespace

TfrmRvMargins::TfrmRvMargins(TMarginesyQX& margins, std::optional<QSizeF> paperMM,
                             QChar decimalSeparator, Prompt& prompt, QWidget* parent)
    : QDialog(parent)
    , m_margins(margins)
    , m_prompt(prompt) {
    setWindowTitle(QStringLiteral("Marginesy"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_left = addField(QStringLiteral("Lewy [cm]"), margins.FLewy);
    m_right = addField(QStringLiteral("Prawy [cm]"), margins.FPrawy);
    m_top = addField(QStringLiteral("Górny [cm]"), margins.FGorny);
    m_bottom = addField(QStringLiteral("Dolny [cm]"), margins.FDolny);
    form->addRow(QStringLiteral("Lewy [cm]"), m_left);
    form->addRow(QStringLiteral("Prawy [cm]"), m_right);
    form->addRow(QStringLiteral("Górny [cm]"), m_top);
    form->addRow(QStringLiteral("Dolny [cm]"), m_bottom);
    const QString paper = paperMM ? QStringLiteral("Rozmiar kartki papieru: %1 x %2 cm")
                                        .arg(centimetres(paperMM->width(), decimalSeparator),
                                             centimetres(paperMM->height(), decimalSeparator))
                                  : QStringLiteral("Brak zainstalowanej drukarki");
    m_paper = new QLabel(paper, this);
    layout->addWidget(m_paper);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmRvMargins::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmRvMargins::reject);
}

QDoubleSpinBox* TfrmRvMargins::addField(const QString& caption, double value) {
    auto* field = new QDoubleSpinBox(this);
    // The first word of the caption names the field, so "Lewy [cm]" gives "Lewy" and the widget
    // can be looked up by it.
    field->setObjectName(caption.section(u' ', 0, 0));
    field->setDecimals(1);
    field->setSingleStep(0.1);
    // Negative values may be typed; they become 0 on OK.
    field->setRange(-99, 99);
    // Set after the range and decimals, because a spin box clamps and rounds a value by the limits
    // it has at that moment.
    field->setValue(value);
    return field;
}

QString TfrmRvMargins::paperText() const {
    return m_paper->text();
}

void TfrmRvMargins::accept() {
    m_margins.FLewy = std::max(0.0, m_left->value());
    m_margins.FPrawy = std::max(0.0, m_right->value());
    m_margins.FGorny = std::max(0.0, m_top->value());
    m_margins.FDolny = std::max(0.0, m_bottom->value());
    // The margins object already holds the new values here. A failed save leaves the window open,
    // so the user can try again or cancel.
    if (!m_margins.Save()) {
        m_prompt.error(QStringLiteral("Marginesy"),
                       QStringLiteral("Nie można zapisać marginesów w pliku ustawień."));
        return;
    }
    QDialog::accept();
}

} // namespace lomira
