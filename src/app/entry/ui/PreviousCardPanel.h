#pragma once

#include <QGroupBox>

class QLabel;
class QPushButton;
class QWidget;

namespace lomira {

class Prompt;
class TDataM;
class TLomira;

// "Karta do porównania" of the data entry window: the previous card the open card is compared
// with. "Wybierz kartę do porównania" chooses it, "Usuń" removes every compared card and
// "..." chooses up to seven; each choice is stored with the card at once.
class PreviousCardPanel : public QGroupBox {
public:
    PreviousCardPanel(TDataM& dataModule, TLomira& study, Prompt& prompt, QWidget* parent);

    QLabel& opis() { return *m_opis; }
    void wybierzPoprzednia();
    void usun();
    void wybierzWiecej();

private:
    // Stores the choice and reads the compared cards' identifying fields.
    void zapisz();
    void pokaz();

    TDataM& m_dataModule;
    TLomira& m_study;
    Prompt& m_prompt;
    QLabel* m_opis;
};

} // namespace lomira
