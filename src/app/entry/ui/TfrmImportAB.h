#pragma once

#include "db/study/SubstanceCurves.h"

#include <QDialog>
#include <optional>

class QTableWidget;

namespace lomira {

// "Import współczynników prostej (a,b) z zapisanych krzywych kalibracji": the
// stored calibration curves of the substance, one of which gives its a and b.
class TfrmImportAB : public QDialog {
    Q_OBJECT
public:
    TfrmImportAB(const QString& substance, std::vector<SavedCurve> curves, QChar decimalSeparator,
                 QWidget* parent = nullptr);

    QTableWidget& table() { return *m_table; }
    // The curve of the current row after "&Wybierz".
    std::optional<SavedCurve> chosen() const;

private:
    std::vector<SavedCurve> m_curves;
    QTableWidget* m_table;
};

} // namespace lomira
