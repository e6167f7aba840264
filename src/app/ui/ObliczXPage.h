#pragma once

#include "app/core/ObliczeniaXSesja.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace lomira {

class Prompt;
class TListaOsob;

// The "Oblicz X" page of the calculation window: the curve's calculation sets with the
// panel and the grid of the set being shown or edited.
class ObliczXPage : public QWidget {
    Q_OBJECT
public:
    using Drukuj = std::function<void(const ObliczeniaXSesja&)>;

    // `tylkoPrzegladanie`: the logged-in person may only view, so nothing is written.
    // `drukuj` prints the shown set.
    ObliczXPage(TLomiraV& krzywa, TDataM& dataModule, const TListaOsob& osoby,
                bool tylkoPrzegladanie, Prompt& prompt, Drukuj drukuj, QWidget* parent = nullptr);

    // Reads the curve's sets; false after telling the user (the window then closes).
    bool wczytajListe();

    void dodaj();
    void edytuj();
    void oblicz();
    void zapisz();
    void anuluj();
    void usun();

    QTableWidget* lista() const { return m_lista; }
    QTableWidget* siatka() const { return m_siatka; }
    const ObliczeniaXSesja& sesja() const { return m_sesja; }

private:
    QWidget* zbudujPanel();
    void pokazListe();
    void pokazOsobe(const TObliczenia& o);
    void pokazZestaw();
    void pokazWyniki();
    void zmianaNaglowka();
    void zmianaKomorki(int wiersz, int kolumna);
    void wybranyZestaw();
    void ustawDostepnosc();
    int wybraneId() const;

    ObliczeniaXSesja m_sesja;
    TLomiraV& m_krzywa;
    const TListaOsob& m_osoby;
    bool m_tylkoPrzegladanie;
    Prompt& m_prompt;
    Drukuj m_drukuj;
    QChar m_separator;
    bool m_wypelnianie = false; // the page itself is filling its widgets
    QTableWidget* m_lista = nullptr;
    QTableWidget* m_siatka = nullptr;
    QWidget* m_panel = nullptr;
    QComboBox* m_wzor = nullptr;
    QSpinBox* m_powt = nullptr;
    QSpinBox* m_prob = nullptr;
    QComboBox* m_osoba = nullptr;
    QDateEdit* m_data = nullptr;
    QLineEdit* m_napis = nullptr;
    QPushButton* m_dodaj = nullptr;
    QPushButton* m_edytuj = nullptr;
    QPushButton* m_usun = nullptr;
    QPushButton* m_oblicz = nullptr;
    QPushButton* m_zapisz = nullptr;
    QPushButton* m_anuluj = nullptr;
    QPushButton* m_wydruk = nullptr;
};

} // namespace lomira
