#pragma once

#include "db/substances/SimilarityScore.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lomira {

class Prompt;
class TDataM;
class TListaWskaznikow;

// "Dodaj wskaźnik (substancję)": a new substance with its first method, from
// the data entry window. While the name is typed, substances of similar names
// are listed so that the user can take one of them instead; a name that is
// already there cannot be added again.
class TfrmDodajWskazn : public QDialog {
    Q_OBJECT

public:
    TfrmDodajWskazn(TDataM& dataModule, const TListaWskaznikow& list, Prompt& prompt,
                    QWidget* parent = nullptr);

    // After acceptance: the substance and the method to use.
    int substanceId() const { return m_substanceId; }
    int methodId() const { return m_methodId; }

    // "&OK (dodaj)": stores the substance and its method; on a failure the user
    // is told and the dialog stays open.
    void addSubstance();
    // "Wybierz": takes the selected similar substance and its first method.
    void chooseSimilar();

private:
    void updateSimilar(const QString& typed);

    TDataM& m_dataModule;
    const TListaWskaznikow& m_list;
    Prompt& m_prompt;
    std::vector<SimilarSubstance> m_similar;
    int m_substanceId = 0;
    int m_methodId = 0;

    QLineEdit* m_nazwa = nullptr;
    QLineEdit* m_dop = nullptr;
    QLineEdit* m_stez = nullptr;
    QComboBox* m_jedn = nullptr;
    QLineEdit* m_metoda = nullptr;
    QLineEdit* m_mierz = nullptr;
    QComboBox* m_jmY = nullptr;
    QLineEdit* m_aparat = nullptr;
    QCheckBox* m_log = nullptr;
    QPushButton* m_ok = nullptr;
    QFrame* m_similarPanel = nullptr;
    QListWidget* m_similarList = nullptr;
};

} // namespace lomira
