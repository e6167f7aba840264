#pragma once

#include "app/core/CurveDeviationChoice.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;

namespace lomira {

// "Opcje obliczania odchylenia standardowego": how a curve with repeated readings gets its
// standard deviation. Opens with the options in use; OK stores them and every study
// computes with them at once. The uncertainty choice is kept out of sight and written back
// as it stands.
class TfrmJakRSD : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJakRSD(AppContext& context, QWidget* parent = nullptr);

    // The options as the window shows them now.
    CurveDeviationOptions options() const;

    void accept() override;

private:
    AppContext& m_context;
    QButtonGroup* m_jak = nullptr;
    QCheckBox* m_tylkoKalibr = nullptr;
};

} // namespace lomira
