#include "app/ui/HistoryWindow.h"

#include "app/core/AppContext.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

namespace {

QString modeText(int mode) {
    switch (mode) {
    case 0:
        return QStringLiteral("nowe");
    case 2:
        return QStringLiteral("edycja");
    default:
        return QStringLiteral("odczyt");
    }
}

} // namespace

HistoryWindow::HistoryWindow(const StudyHistory& history, AppContext& context, bool canEdit,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Historia otwieranych i wprowadzanych danych"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    for (const HistoryEntry& entry : history.entries()) {
        auto* item = new QListWidgetItem(
            entry.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("   ") +
                modeText(entry.mode) + QStringLiteral("   nr ") + QString::number(entry.id) +
                QStringLiteral("   ") + context.persons().fullName(entry.personId),
            m_list);
        item->setData(Qt::UserRole, entry.id);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    layout->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    auto* open = new QPushButton(QStringLiteral("Otwórz"), this);
    connect(open, &QPushButton::clicked, this, [this] { choose(false); });
    buttons->addWidget(open);
    if (canEdit) {
        auto* edit = new QPushButton(QStringLiteral("Edytuj"), this);
        connect(edit, &QPushButton::clicked, this, [this] { choose(true); });
        buttons->addWidget(edit);
    }
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { choose(false); });
}

void HistoryWindow::choose(bool edit) {
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    m_chosenId = item->data(Qt::UserRole).toInt();
    m_edit = edit;
    accept();
}

} // namespace lomira
