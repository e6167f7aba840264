#pragma once

#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;

namespace lomira {

// A calendar opened over a date cell: a click (or Enter) on a day chooses it,
// Escape or a click elsewhere leaves the cell as it was.
class CalendarPopup : public QDialog {
    Q_OBJECT
public:
    CalendarPopup(QWidget* parent, const QDate& preset);

    QCalendarWidget& calendar() { return *m_calendar; }
    QDate chosenDate() const { return m_chosen; }

    // Shows the calendar with its top-left corner at `globalPos`.
    static std::optional<QDate> pick(QWidget* parent, const QPoint& globalPos, const QDate& preset);

private:
    QCalendarWidget* m_calendar;
    QDate m_chosen;
};

} // namespace lomira
