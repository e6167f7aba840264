#pragma once

#include "model/StudyEnums.h"

#include <QGroupBox>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lomira {

class Prompt;
class TLomiraV;
struct Twzorzec;

// "Wartości normatywne" of a card: the accepted flag with the mean and SD (and
// the upper range's pair of an analytical-range card, the range normatives of a
// repeated-samples card), filled by hand, from a reference material or from a group of
// cards.
class NormativeValuesPanel : public QGroupBox {
    Q_OBJECT
public:
    NormativeValuesPanel(Ttyp_danych typ, Prompt& prompt, QChar decimalSeparator,
                         QWidget* parent = nullptr);

    static bool appliesTo(Ttyp_danych typ);

    void fill(const TLomiraV& study);
    // Writes the values into the study; false (user told) when one is unreadable.
    bool store(TLomiraV& study) const;
    void setReadOnly(bool readOnly);
    // The range values are in per cent ("Rozstęp w procentach").
    void setRangeInPercent(bool percent);
    // "Wstaw RM": the material's mean and SD, and its mean range in the range's unit.
    void insertReferenceMaterial(const Twzorzec& material);
    // "Wstaw grup.": the normative values computed from a group of cards, accepted; those
    // of the upper range go to its pair of an analytical-range card when the group has them.
    void insertGroupValues(double mean, double sd, std::optional<double> upperMean = {},
                           std::optional<double> upperSd = {});

    QCheckBox& accepted() { return *m_accepted; }
    QLineEdit& mean() { return *m_mean; }
    QLineEdit& sd() { return *m_sd; }
    QLineEdit* rangeMean() { return m_rangeMean; }

Q_SIGNALS:
    // "Wstaw RM" was pressed: the window chooses the material.
    void referenceMaterialRequested();
    // "Wstaw grup." was pressed: the window chooses the group.
    void groupRequested();

private:
    void warnAboutSd();
    void enableRangeFields();

    Ttyp_danych m_typ;
    Prompt& m_prompt;
    QChar m_decimalSeparator;
    bool m_readOnly = false;
    bool m_rangeInPercent = false;
    QCheckBox* m_accepted;
    QLineEdit* m_mean;
    QLineEdit* m_sd;
    QPushButton* m_insertMaterial;
    QPushButton* m_insertGroup;
    QLineEdit* m_mean2 = nullptr;
    QLineEdit* m_sd2 = nullptr;
    QRadioButton* m_oneLevel = nullptr;
    QRadioButton* m_manyLevels = nullptr;
    QCheckBox* m_rangeAccepted = nullptr;
    QLineEdit* m_rangeMean = nullptr;
    QLineEdit* m_rangeSd = nullptr;
    QLabel* m_rangeUnit = nullptr;
};

} // namespace lomira
