/*
 * Shows a calendar as a popup dialog and returns the day picked. The constructor ties two calendar
 * signals to one handler, which stores the date and accepts the dialog; pick runs the dialog
 * modally and reads the date back.
 */
#include "reports/ui/CalendarPopup.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

namespace lomira {

CalendarPopup::CalendarPopup(QWidget* parent, const QDate& preset)
    : QDialog(parent, Qt::Popup)
    , m_calendar(new QCalendarWidget(this)) {
    m_calendar->setGridVisible(true);
    // An invalid preset opens the calendar on today.
    m_calendar->setSelectedDate(preset.isValid() ? preset : QDate::currentDate());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_calendar);
    const auto choose = [this](QDate date) {
        // Stored before accept ends exec, since pick reads it right afterwards.
        m_chosen = date;
        accept();
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, choose);
    connect(m_calendar, &QCalendarWidget::activated, this, choose);
}

std::optional<QDate> CalendarPopup::pick(QWidget* parent, const QPoint& globalPos,
                                         const QDate& preset) {
    CalendarPopup popup(parent, preset);
    popup.move(globalPos);
    if (popup.exec() != QDialog::Accepted || !popup.chosenDate().isValid())
        return std::nullopt;
    return popup.chosenDate();
}

} // namespace lomira
