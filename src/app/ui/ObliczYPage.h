#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;

namespace lomira {

class Prompt;
class TLomiraV;

// The "Oblicz Y" page of the calculation window: Y of a typed X by a chosen formula,
// collected in a running list with a heading line for each change of formula.
class ObliczYPage : public QWidget {
    Q_OBJECT
public:
    using Drukuj = std::function<void(const QStringList& linie)>;

    // `drukuj` prints the lines of the list.
    ObliczYPage(TLomiraV& krzywa, Prompt& prompt, Drukuj drukuj, QWidget* parent = nullptr);

    void oblicz();
    void usunWybrana();
    void usunWszystko();
    QListWidget* lista() const { return m_lista; }

private:
    void odswiezLicznik();

    TLomiraV& m_krzywa;
    Prompt& m_prompt;
    Drukuj m_drukuj;
    QButtonGroup* m_wzor = nullptr;
    QLineEdit* m_x = nullptr;
    QLabel* m_wynik = nullptr;
    QListWidget* m_lista = nullptr;
    QLabel* m_licznik = nullptr;
};

} // namespace lomira
