#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace lomira {

class Prompt;

// "Raport": the shared window of plain-text results (the Dixon test steps,
// the study information). A caller calls RestoreDefaults, sets the caption,
// width and font it needs, adds the lines and shows the window modally.
class TfrmPrintMem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrintMem(Prompt& prompt, QWidget* parent = nullptr);

    void RestoreDefaults();
    void Add(const QString& s);
    void Clear();
    void Setfont(const QString& fn, int fs, bool bold = false, bool italic = false);
    // The editing variant: OK captioned "OK", saving hidden, "&Anuluj" shown.
    void UstawDoEdycji();
    // Handlers of "Zapisz XLS" and "Kopiuj liczby", called with 0; attaching
    // one shows its button.
    void SetSaveXLSProc(std::function<void(int)> handler);
    void SetCopyNumProc(std::function<void(int)> handler);

    QStringList lines() const;
    QPlainTextEdit& memo() { return *m_memo; }

    // The commands of the buttons.
    bool Drukuj();
    void Kopiuj();
    bool Zapisz();
    bool Odczytaj();
    void Wklej();
    void Czcionka();
    void ZapiszXLS();
    void KopiujLiczby();

private:
    QPushButton* button(const QString& text, const QString& hint = {});

    Prompt& m_prompt;
    QPlainTextEdit* m_memo;
    std::function<void(int)> m_saveXls;
    std::function<void(int)> m_copyNumbers;
    QPushButton* m_ok;
    QPushButton* m_print;
    QPushButton* m_copy;
    QPushButton* m_save;
    QPushButton* m_saveXlsButton;
    QPushButton* m_copyNumbersButton;
    QPushButton* m_cancel;
    QPushButton* m_font;
    QPushButton* m_read;
    QPushButton* m_paste;
};

} // namespace lomira
