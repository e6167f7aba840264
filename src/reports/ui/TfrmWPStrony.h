#pragma once

#include "reports/preview/HeaderFooterSettings.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;
class QTextEdit;
class QTimer;

namespace lomira {

class IniFile;
class Prompt;

// "Nagłówki i stopki, numeracja stron": edits the header and footer documents
// beside the options file, their placements and the first page number. OK
// saves the documents, keeps the settings for the run and writes the
// placements and "Numeruj1st" to the options file. A document whose file
// could not be read is shown empty and saved only when the user changed it.
class TfrmWPStrony : public QDialog {
    Q_OBJECT
public:
    TfrmWPStrony(IniFile& options, THeaderFooterSettings& settings, Prompt& prompt,
                 QWidget* parent = nullptr);

    QTextEdit& headerEditor() { return *m_header; }
    QTextEdit& footerEditor() { return *m_footer; }
    QComboBox& headerPlacement() { return *m_headerPlacement; }
    QComboBox& footerPlacement() { return *m_footerPlacement; }
    QSpinBox& firstPageNumber() { return *m_firstPage; }

    // "Wstaw pole": a field chosen from the list goes into the focused editor.
    void insertField();

    void accept() override;

private:
    void markFocusedPanel();

    IniFile& m_options;
    THeaderFooterSettings& m_settings;
    Prompt& m_prompt;
    QTextEdit* m_header;
    QTextEdit* m_footer;
    QLabel* m_headerCaption;
    QLabel* m_footerCaption;
    QComboBox* m_headerPlacement;
    QComboBox* m_footerPlacement;
    QSpinBox* m_firstPage;
    QTimer* m_focusTimer;
    QTextEdit* m_lastEditor = nullptr;
    bool m_headerRead = false; // the editor shows the header file (or the built-in header)
    bool m_footerRead = false; // the editor shows the footer file, or there is none
};

// Opens the dialog for the options file; true when closed with OK.
bool EditHeadersAndFooters(IniFile& options, THeaderFooterSettings& settings, Prompt& prompt,
                           QWidget* parent = nullptr);

} // namespace lomira
