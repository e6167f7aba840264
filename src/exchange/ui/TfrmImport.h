#pragma once

#include "exchange/StudyExchange.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace lomira {

class Prompt;
class TDataM;
class TListaOsob;
class TListaWskaznikow;
class TLomira;

// "Import danych z plików KW": the old study files of a folder, checked by the
// user and stored one by one as new studies under one substance, method and person.
class TfrmImport : public QDialog {
    Q_OBJECT

public:
    using ShowHelp = std::function<void(const QString& page)>;

    TfrmImport(TDataM& dataModule, TLomira& study, const TListaWskaznikow& substances,
               const TListaOsob& persons, const QString& programFolder, Prompt& prompt,
               ShowHelp showHelp, QWidget* parent = nullptr);

    QLineEdit* Katalog() const { return m_folder; }
    QLineEdit* Filtred() const { return m_filter; }
    QTableWidget* Pliki() const { return m_files; }
    QLabel* Licznik() const { return m_counter; }
    QPushButton* ZapiszBtn() const { return m_save; }
    QComboBox* SubstCb() const { return m_substances; }
    QComboBox* OsobyCb() const { return m_persons; }

    void odswiezListe();
    void zaznaczWszystkie(bool checked);
    // "&Zapisz": the number of studies stored.
    int zapisz();
    // The id of the study stored last, 0 when none.
    int lastStoredId() const { return m_lastStored; }

private:
    void substanceChanged(int substance);
    void updateCounter();
    int checkedCount() const;
    // Tells which file failed and why, and which files were not stored.
    void stopAfterFailedWrite(int failedRow, const QString& reason, int storedCount);
    ImportTarget target() const;

    TDataM& m_dataModule;
    TLomira& m_study;
    const TListaWskaznikow& m_substanceList;
    const TListaOsob& m_personList;
    Prompt& m_prompt;
    int m_lastStored = 0;
    QLineEdit* m_folder = nullptr;
    QLineEdit* m_filter = nullptr;
    QTableWidget* m_files = nullptr;
    QLabel* m_counter = nullptr;
    QComboBox* m_substances = nullptr;
    QComboBox* m_methods = nullptr;
    QComboBox* m_persons = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace lomira
