#pragma once

#include "db/study/ComparisonChoice.h"

#include <QDialog>
#include <vector>

class QTreeWidget;

namespace lomira {

class Prompt;

// "Wybór poprzedniej karty dla " + the substance: the stored cards of the open card's type and
// substance by date; the ids of `ListaZablok` are drawn grey and cannot be chosen.
class TfrmWybpoprz : public QDialog {
    Q_OBJECT
public:
    TfrmWybpoprz(std::vector<PorownWiersz> karty, std::vector<int> ListaZablok,
                 const QString& substancja, Prompt& prompt, QWidget* parent = nullptr);

    QTreeWidget& lista() { return *m_lista; }
    // The chosen card, 0 until one is chosen.
    int id_wybranej() const { return m_idWybranej; }
    // "&Wybierz" on the selected row.
    void wybierz();

private:
    std::vector<PorownWiersz> m_karty;
    std::vector<int> m_zablokowane;
    Prompt& m_prompt;
    QTreeWidget* m_lista;
    int m_idWybranej = 0;
};

// Chooses the previous card of the open card: the chosen study id, or 0 when the user
// cancelled or there is no other card of its type and substance (the user is told).
int WybierzPoprzedniaKarte(TDataM& dataModule, const TLomiraV& open, Prompt& prompt,
                           QWidget* parent);

} // namespace lomira
