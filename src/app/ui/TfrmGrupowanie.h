#pragma once

#include "db/groups/GroupComputation.h"
#include "db/groups/GroupStore.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace lomira {

class AppContext;
class ReportTools;
class TLomira;

// "Agregacja kart do określenia wartości normatywnych": the start values, description,
// date and level of one stored group, the cards of its kind and the cards chosen for it.
// Every change is stored at once and the group computed again; the chosen cards show their
// n, mean and SD, struck out when left out; "Raport" shows the group's report and "Nowa
// karta" starts a card from the group's normative values.
class TfrmGrupowanie : public QDialog {
    Q_OBJECT

public:
    TfrmGrupowanie(AppContext& context, ReportTools& reports, int idGrupy,
                   QWidget* parent = nullptr);
    ~TfrmGrupowanie() override;

    // The group as stored, and its last computation (none when it was refused).
    const TGrupaKart& grupa() const { return m_grupa; }
    const std::optional<WynikGrupy>& wynik() const { return m_wynik; }

    void addHighlighted();
    void removeHighlighted();
    void removeAll();
    void startFromHighlightedCard();
    void startFromReferenceMaterial();
    void clearStart();
    void showReport();
    // "Wyniki pośrednie": the pass's intermediate table saved in a text file the user names.
    void saveIntermediateTable();
    // "Nowa karta": once the user confirms, the window closes with the group's computed
    // mean and SD for the new card.
    void newCard();
    struct NormyNowejKarty {
        double srednia = 0;
        double odchyl = 0;
        // The upper range's of a group of analytical-range cards computed for it.
        std::optional<double> sredniaG;
        std::optional<double> odchylG;
    };
    const std::optional<NormyNowejKarty>& normyNowejKarty() const { return m_normyNowejKarty; }

private:
    void build();
    void load(int idGrupy);
    void takeFields();
    void storeAndCompute();
    void showLists();
    // The group has members, start values of more than one result and a computation; else
    // the user is told why not, `noMembers` saying what cannot be done without members.
    bool computed(const QString& noMembers);

    AppContext& m_context;
    ReportTools& m_reports;
    bool m_absR = false;
    std::unique_ptr<TLomira> m_karta;
    TGrupaKart m_grupa;
    std::vector<TSkladnikGrupy> m_kandydaci;
    std::vector<TSkladnikGrupy> m_wybrane;
    std::optional<WynikGrupy> m_wynik;
    QString m_odmowa;
    std::optional<NormyNowejKarty> m_normyNowejKarty;
    bool m_loading = false;

    QLineEdit* m_opis = nullptr;
    QDateEdit* m_data = nullptr;
    QComboBox* m_p = nullptr;
    QLineEdit* m_srednia = nullptr;
    QLineEdit* m_sd = nullptr;
    // The upper range's start values, shown for a group of analytical-range cards only.
    QFormLayout* m_startLayout = nullptr;
    QLineEdit* m_sredniaG = nullptr;
    QLineEdit* m_sdG = nullptr;
    QLineEdit* m_n = nullptr;
    QLabel* m_daneKarty = nullptr;
    QTableWidget* m_wszystkie = nullptr;
    QTableWidget* m_wybraneTab = nullptr;
    QLabel* m_wynikLabel = nullptr;
};

} // namespace lomira
