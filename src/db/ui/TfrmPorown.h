#pragma once

#include "db/study/ComparisonChoice.h"

#include <QDialog>

class QTreeWidget;

namespace lomira {

class Prompt;
class TDataM;
class TLomira;

// "Wybór danych do porównania": the stored studies of the open study's type and substance on
// the left ("Znaleziono"), the comparison studies on the right ("Wybrano"). OK makes the
// chosen ones the open study's comparison studies; storing them is the caller's.
class TfrmPorown : public QDialog {
    Q_OBJECT
public:
    TfrmPorown(TDataM& dataModule, TLomira& open, int mozna_wybrac, Prompt& prompt,
               QWidget* parent = nullptr);

    QTreeWidget& WszystkieLv() { return *m_wszystkie; }
    QTreeWidget& ListView() { return *m_wybrane; }
    const ComparisonChoice& wybor() const { return m_wybor; }

    // The buttons ">", "<", "<<" and ">>".
    void butDodaj();
    void butKasuj();
    void butKasujWszystko();
    void butDodajPierwsze();

    void accept() override;

private:
    void pokazWybrane();

    TLomira& m_open;
    Prompt& m_prompt;
    ComparisonChoice m_wybor;
    QTreeWidget* m_wszystkie;
    QTreeWidget* m_wybrane;
};

// Shows the chooser with room for 7 studies when `large`, else for 1; true when closed with
// "&OK".
bool WybierzDanePorown(TDataM& dataModule, TLomira& open, bool large, Prompt& prompt,
                       QWidget* parent);

} // namespace lomira
