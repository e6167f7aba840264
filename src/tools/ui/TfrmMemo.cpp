/*
 * Builds a small dialog around a read-only text area and a close button. The caller supplies the
 * length for the title apart from the text, as the two can count different units; the child
 * widgets are deleted with the dialog.
 */
#include "tools/ui/TfrmMemo.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

TfrmMemo::TfrmMemo(const QString& text, qsizetype length, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Podgląd pól typu Memo     %1 znaków").arg(length));
    resize(600, 400);
    auto* layout = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    m_memo->setPlainText(text);
    layout->addWidget(m_memo);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close =
        buttons->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace lomira
