#pragma once

#include "cards/CombinedReportSections.h"

#include <QDialog>

class QCheckBox;

namespace lomira {

// "Zbiorczy raport dla karty kontrolnej": the sections of "Raport łączony", preset from the
// last choice. The T and F tests need a previous card and are disabled without one.
class TfrmRapZb : public QDialog {
    Q_OBJECT
public:
    TfrmRapZb(const SekcjeRaportuLaczonego& sekcje, bool maPoprzedniaKarte,
              QWidget* parent = nullptr);

    // The boxes as ticked, the tests counted only when they can be chosen.
    SekcjeRaportuLaczonego sekcje() const;

    QCheckBox& KartaCb() { return *m_karta; }
    QCheckBox& DixonCb() { return *m_dixon; }
    QCheckBox& GrubbsCb() { return *m_grubbs; }
    QCheckBox& TCb() { return *m_t; }
    QCheckBox& FCb() { return *m_f; }
    QCheckBox& SygnalyCb() { return *m_sygnaly; }

private:
    QCheckBox* m_karta = nullptr;
    QCheckBox* m_dixon = nullptr;
    QCheckBox* m_grubbs = nullptr;
    QCheckBox* m_t = nullptr;
    QCheckBox* m_f = nullptr;
    QCheckBox* m_sygnaly = nullptr;
};

} // namespace lomira
