#pragma once

#include "db/substances/SubstanceRecords.h"
#include "db/substances/SubstancesStore.h"
#include "reports/script/ProgramFonts.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lomira {

class MethodsPage;
class Prompt;
class ReportScript;
class ReportViewer;
class StandardsPage;
class TDataM;
class TListaWskaznikow;

// What the substances editor needs of the program.
struct SubstancesEditorContext {
    TDataM& dataModule;
    TListaWskaznikow& list;
    Prompt& prompt;
    ReportScript& reportScript;
    ReportViewer& viewer;
    ProgramFonts fonts;
    QChar decimalSeparator = QLatin1Char(',');
};

// "Edycja listy badanych wskaźników": substances with their methods and
// reference standards. Edits are saved explicitly or when the user moves on;
// the program's substances list is read again when the editor closes.
class TfrmWskazn : public QDialog {
    Q_OBJECT

public:
    explicit TfrmWskazn(const SubstancesEditorContext& context, QWidget* parent = nullptr);
    ~TfrmWskazn() override;

    // Reads the substances again, keeping the current one when it is still there.
    void refresh();
    void selectSubstance(int row);
    int currentSubstanceId() const;
    MethodsPage& methodsPage() const { return *m_methods; }
    StandardsPage& standardsPage() const { return *m_standards; }

    // The window's commands.
    void addSubstance();
    void deleteSubstance();
    bool postPending();
    void cancelPending();
    void search();
    void searchNext();
    void showStudies();
    void showZestawienie();

    // Saves what is pending and reads the program's substances list again.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload(int selectId);
    void showCurrent();
    // Puts the current substance (an empty one when there is none) in the fields.
    SubstanceRecord showFields();
    bool fieldsChanged() const;
    bool findFrom(int row);
    const SubstanceRecord* current() const;

    SubstancesEditorContext m_context;
    SubstancesStore m_store;
    std::vector<SubstanceRecord> m_substances;
    int m_current = -1;
    QString m_fragment;

    QListWidget* m_list = nullptr;
    QWidget* m_fields = nullptr;
    QLineEdit* m_nazwa = nullptr;
    QLineEdit* m_nazwaDop = nullptr;
    QLineEdit* m_nazwaX = nullptr;
    QLineEdit* m_jmX = nullptr;
    QGroupBox* m_methodsGroup = nullptr;
    MethodsPage* m_methods = nullptr;
    StandardsPage* m_standards = nullptr;
    QPushButton* m_delete = nullptr;
};

} // namespace lomira
