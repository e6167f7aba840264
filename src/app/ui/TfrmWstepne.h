#pragma once

#include "model/DomyslneNapisy.h"

#include <QDialog>
#include <array>

class QTableWidget;

namespace lomira {

class AppContext;

// "Edycja tekstów przyjmowanych domyślnie przy inicjowaniu danych": the chart titles a new
// study of each type starts with, one page per type. OK writes them to the user settings
// file and hands them to the studies; Cancel changes nothing.
class TfrmWstepne : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWstepne(AppContext& context, QWidget* parent = nullptr);

    // The texts as the grids show them now.
    DomyslneNapisy napisy() const;
    // The grid of one editable record (DomyslneNapisy::kTyp0 up to kKrzywaOdzysku).
    QTableWidget* grid(int rekord) const;

    void accept() override;

private:
    QWidget* page(int rekord);
    QWidget* pageOfTwo(const QString& first, int firstRecord, const QString& second,
                       int secondRecord);

    AppContext& m_context;
    std::array<QTableWidget*, DomyslneNapisy::kResztowy> m_grids{};
};

} // namespace lomira
