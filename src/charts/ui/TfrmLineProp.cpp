/*
 * Edits a copy of one line's colour, width and style in a dialog. The constructor fills the
 * controls from the given line, and line() builds its result from whatever they hold at that
 * moment. Cancel does not reset them, so the result is meant to be used only after the dialog was
 * accepted. The colour lives in m_color; the button just shows it.
 */
#include "charts/ui/TfrmLineProp.h"

#include "charts/QtCanvas.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace lomira {

TfrmLineProp::TfrmLineProp(const TLineProp& line, QWidget* parent)
    : QDialog(parent)
    , m_color(line.color)
    , m_colorButton(new QPushButton(QStringLiteral("Kolor")))
    , m_width(new QSpinBox)
    , m_style(new QComboBox) {
    setWindowTitle(QStringLiteral("Linia"));
    m_width->setRange(0, 50);
    m_width->setValue(static_cast<int>(line.width));
    m_style->addItems({QStringLiteral("ciągła"), QStringLiteral("kreskowa"),
                       QStringLiteral("kropkowa"), QStringLiteral("kreska-kropka"),
                       QStringLiteral("kreska-kropka-kropka"), QStringLiteral("niewidoczna")});
    // The list order must match TPenStyle, because line() casts the index straight back to a
    // style. A style past psClear has no entry, so the first one is chosen.
    m_style->setCurrentIndex(line.style <= psClear ? line.style : 0);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Kolor"), m_colorButton);
    form->addRow(QStringLiteral("Grubość"), m_width);
    form->addRow(QStringLiteral("Rodzaj"), m_style);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(toQColor(m_color), this);
        // Cancelling the colour dialog returns an invalid colour, and the old one stays.
        if (color.isValid()) {
            m_color = fromQColor(color);
            showColor();
        }
    });
    showColor();
}

void TfrmLineProp::showColor() {
    m_colorButton->setStyleSheet(
        QStringLiteral("background-color: %1").arg(toQColor(m_color).name()));
}

TLineProp TfrmLineProp::line() const {
    return TLineProp{m_color, static_cast<double>(m_width->value()),
                     static_cast<TPenStyle>(m_style->currentIndex())};
}

} // namespace lomira
