#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace lomira {

class Prompt;

// "Wybór......": the list window from which a command picks one line, or which
// shows a list read-only. Every use makes its own window, so no caller sees
// what the previous one left behind.
class TfrmTLista : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTLista(Prompt& prompt, QWidget* parent = nullptr);

    // Caption, size (when above 0), the lines and the chosen line; shows the
    // window modally. index becomes the chosen line, -1 when none; true on OK.
    bool Wybor(const QString& title, const QStringList& lines, int& index, int width = 0,
               int height = 0);
    void Add(const QString& text);
    void setLines(const QStringList& lines);
    QStringList lines() const;
    void SetFont(const QString& name, int size, bool bold = false, bool italic = false);
    // A viewer: OK becomes "&Zamknij", "&Anuluj" and "Szukaj" are hidden.
    void Ustaw_info();
    void showRemoveButton(bool shown);
    void showBlockSelection(bool shown);
    void showSorting(bool shown);

    // The chosen line after OK; empty when none.
    QString wybrany() const { return m_wybrany; }
    // The lines removed with "&Usuń".
    const QStringList& Usuniete() const { return m_usuniete; }
    QListWidget& Lista() { return *m_lista; }

    // The commands.
    void Szukaj();
    // Searches from the line after `from` for the fragment (upper case); false
    // when no line holds it.
    bool szukajOd(int from);
    void ZnajdzNastepny();
    void Usun();
    // The lines, each with a line break, as far as the clipboard of the
    // reports takes them (11 999 characters with the terminator).
    static QString clipboardText(const QStringList& lines);
    void KopiujDoSchowka();
    void ZapiszDoPliku();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ok();
    QPushButton* addButton(const QString& caption);
    // A command of the list's pop-up menu, with its keys while the list has the keyboard.
    void addListCommand(const QString& caption, const QString& keys, void (TfrmTLista::*command)());

    Prompt& m_prompt;
    QListWidget* m_lista;
    QPushButton* m_ok;
    QPushButton* m_anuluj;
    QPushButton* m_szukaj;
    QPushButton* m_pomoc;
    QPushButton* m_usun;
    QCheckBox* m_blok;
    QCheckBox* m_sortuj;
    QString m_fragment;
    QString m_wybrany;
    QStringList m_usuniete;
};

// Picks a line in a fresh list window; true on OK, index the chosen line (-1 none).
bool WyborZListy(Prompt& prompt, QWidget* parent, const QString& title, const QStringList& lines,
                 int& index, int width = 0, int height = 0);

} // namespace lomira
