#pragma once

#include "charts/PrintTarget.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace lomira {

// The window shown while a chart is printed, with a gauge and "&Anuluj".
// It stays on top; every position update lets pending events run so that the
// button can be pressed during the job.
class TPrintprogress : public QDialog, public PrintProgress {
    Q_OBJECT
public:
    explicit TPrintprogress(QWidget* parent = nullptr);

    void open(const QString& label) override;
    void setPosition(int percent) override;
    bool cancelRequested() const override { return m_cancelled; }
    void close() override;

private:
    QLabel* m_label;
    QProgressBar* m_gauge;
    bool m_cancelled = false;
};

} // namespace lomira
