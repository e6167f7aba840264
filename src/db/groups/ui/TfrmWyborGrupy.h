#pragma once

#include "db/groups/GroupStore.h"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QTableWidget;

namespace lomira {

class Prompt;
class TDataM;
class TListaWskaznikow;

// What the chooser lists: the card type and substance it starts filtered by (none for all),
// and, to insert a group into a card, the method every group must share, which also locks
// the two filters.
struct FiltrGrup {
    std::optional<Ttyp_danych> typ;
    std::optional<int> idWsk;
    std::optional<int> idMetody;
};

// "Wybór grupy": the stored groups of cards filtered by card type and substance and sorted
// by the column clicked. "Wybierz" takes the highlighted group, "Usuń" deletes it after
// asking; an empty line highlighted is refused.
class TfrmWyborGrupy : public QDialog {
    Q_OBJECT
public:
    TfrmWyborGrupy(TDataM& dataModule, Prompt& prompt, const TListaWskaznikow& substancje,
                   const FiltrGrup& filtr, QChar separator, QWidget* parent = nullptr);

    // The group "Wybierz" took.
    const std::optional<TGrupaKart>& wybrana() const { return m_wybrana; }

    QComboBox& typy() { return *m_typy; }
    QComboBox& substancje() { return *m_substancje; }
    QTableWidget& lista() { return *m_lista; }
    void wybierz();
    void usun();

private:
    void wczytaj();
    // The group of the highlighted row; the user is told when none is.
    const TGrupaKart* podswietlona();

    TDataM& m_dataModule;
    Prompt& m_prompt;
    const TListaWskaznikow& m_nazwy;
    std::optional<int> m_idMetody;
    QChar m_separator;
    std::vector<TGrupaKart> m_grupy;
    std::optional<TGrupaKart> m_wybrana;
    QComboBox* m_typy = nullptr;
    QComboBox* m_substancje = nullptr;
    QTableWidget* m_lista = nullptr;
};

// The choices of the type filter after "Wszystkie karty", in their order.
const std::vector<Ttyp_danych>& TypyGrup();

} // namespace lomira
