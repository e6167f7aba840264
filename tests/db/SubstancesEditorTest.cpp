/*
 * Drives the substances editor through its named child widgets and its two pages, against a
 * temporary database made afresh for each test. An outcome is checked in up to three places: the
 * widgets, the stored rows, and the messages that the scripted prompt recorded. An answer to a
 * question has to be queued before the call that asks it. Reports do not open a window but land in
 * a viewer that keeps their content. The tests call refresh() before they touch the editor,
 * because it is what brings the stored rows into the widgets.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/substances/SubstancesStore.h"
#include "db/substances/TListaWskaznikow.h"
#include "db/ui/MethodsPage.h"
#include "db/ui/StandardsPage.h"
#include "db/ui/TfrmWskazn.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Stands in for the report window. Each report adds one entry to both lists, so the same index
// gives the plain text and the RTF of one report, and the list size tells how many were shown.
class RecordingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray& rtf) override {
        // The text is copied out during the call, because the document belongs to the caller and
        // need not outlive it.
        texts << document.toPlainText();
        rtfs << rtf;
    }
    QStringList texts;
    QList<QByteArray> rtfs;
};

// Members are built from top to bottom and destroyed in reverse. The editor is given references to
// the members above it, so it has to stay last: it is then built after them and destroyed before
// them.
struct Fixture {
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db = database.connect(prompt);
    TListaWskaznikow list;
    ReportScript script;
    RecordingViewer viewer;
    TfrmWskazn editor{SubstancesEditorContext{*db, list, prompt, script, viewer, ProgramFonts{}}};

    // Returns the first column of the first row as a number. A query without rows gives -1, which
    // keeps it apart from a count of zero.
    int count(const char* sql) {
        QSqlQuery query = db->select(SqlStatement(QString::fromUtf8(sql)));
        return query.next() ? query.value(0).toInt() : -1;
    }
    // Looks a widget up by type and object name, and both must match. A miss is recorded as a
    // failure with the name, but the null pointer is still returned to the caller.
    template <typename T> T* child(const char* name) {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Stores a study of type 4 with a fixed date; the studies report test looks for exactly these
    // two values. The person with ID 1 is inserted on the first call and reused afterwards, since
    // the study row names that person.
    void addStudy(int id, int substanceId, int methodId) {
        WriteTransaction write(*db);
        if (count("SELECT COUNT(*) FROM OSOBY") == 0)
            db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID) VALUES (1)")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO BADANIA (ID, TYP, ID_WSK, ID_METODY, "
                                                "ID_OSOBY, DATA) VALUES (:I, 4, :W, :M, 1, "
                                                "'2022-01-02')"))
                        .bind(QStringLiteral("I"), id)
                        .bind(QStringLiteral("W"), substanceId)
                        .bind(QStringLiteral("M"), methodId));
        write.commit();
    }
};

} // namespace

TEST(TfrmWskazn, EmptyTableDisablesTheFieldsAndAddMakesASubstanceWithItsMethod) {
    Fixture f;
    f.editor.refresh();
    EXPECT_FALSE(f.child<QLineEdit>("NazwaEdit")->isEnabled());

    f.editor.addSubstance();
    EXPECT_TRUE(f.child<QLineEdit>("NazwaEdit")->isEnabled());
    f.child<QLineEdit>("NazwaEdit")->setText(QStringLiteral("Azotany"));
    f.child<QLineEdit>("NazwaDopEdit")->setText(QStringLiteral("azotanów"));
    // Posting writes the typed text to the database and must also renew the row in the list
    // widget, because no refresh() follows before the row is read.
    ASSERT_TRUE(f.editor.postPending());
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->item(0)->text(), QStringLiteral("Azotany"));

    const std::vector<SubstanceRecord> stored = SubstancesStore(*f.db).readSubstances();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].nazwa, QStringLiteral("Azotany"));
    // The test typed neither this name nor the unit below, so both values come from adding the
    // substance.
    EXPECT_EQ(stored[0].nazwa_x, QStringLiteral("stężenie"));
    EXPECT_EQ(stored[0].jm_x, QStringLiteral("mg/l"));
    auto* methods = f.child<QTableWidget>("MetodykiDbg");
    ASSERT_EQ(methods->rowCount(), 1);
    EXPECT_EQ(methods->item(0, 0)->text(), QStringLiteral("domyślna metoda"));

    // Closing reads the program's list again.
    f.editor.accept();
    // The test never fills this list itself. It holds one substance here because accept() loaded
    // it from the database.
    ASSERT_EQ(f.list.Count(), 1);
    EXPECT_EQ(f.list.Nazwa(0), QStringLiteral("Azotany"));
    // The whole normal course, from adding to closing, has to pass without a single message.
    EXPECT_TRUE(f.prompt.shown().empty());
}

// The refusals build on one another over the same data: first the only method, then a method with
// a study, then the substance that owns the study. The last step is a deletion that is allowed.
TEST(TfrmWskazn, DeletionRefusalsLeaveEverythingInPlace) {
    Fixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    // This form of the name is quoted in the later refusal, "dla azotanów zapisano 1 badań", so it
    // has to be posted before that point.
    f.child<QLineEdit>("NazwaDopEdit")->setText(QStringLiteral("azotanów"));
    f.editor.postPending();
    const int substanceId = f.editor.currentSubstanceId();
    MethodsPage& methods = f.editor.methodsPage();

    // The substance still has just the method it was created with, so the deletion is refused with
    // a message and no answer is needed.
    methods.deleteMethod();
    ASSERT_EQ(f.prompt.shown().size(), 1u);
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Operacja niedostępna"));
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("Nie można usunąć tej metodyki,\ndla każdego wskaźnika musi być "
                             "zdefiniowana co najmniej jedna metodyka"));

    methods.addMethod();
    // A new method becomes the current one. The study is therefore attached to the same method
    // that the next deleteMethod() acts on.
    const int second = methods.currentMethodId();
    f.addStudy(90, substanceId, second);
    methods.deleteMethod();
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Nie można usunąć tej metodyki"));
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("zapisano dla tej metodyki 1 badań"));

    f.editor.deleteSubstance();
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Nie można usunąć tego wskaźnika"));
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("dla azotanów zapisano 1 badań"));
    // Two methods, the initial one and the added one, and one study: neither refusal removed a
    // row.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM METODYKI"), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BADANIA"), 1);

    // The first method has no studies and another is left: it goes after Yes.
    methods.selectMethod(0);
    // Queued first, because deleteMethod() asks its question and takes the answer within the same
    // call.
    f.prompt.answer(true);
    methods.deleteMethod();
    EXPECT_EQ(f.prompt.shown().back().kind, QStringLiteral("question"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM METODYKI"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BADANIA"), 1);
}

TEST(TfrmWskazn, DefaultMethodIsMarkedAndStored) {
    Fixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    MethodsPage& methods = f.editor.methodsPage();
    methods.addMethod();
    f.child<QLineEdit>("MetodaEdit")->setText(QStringLiteral("IC"));
    // The text "IC" has not been posted at this point. The table must still show it afterwards, so
    // changing the default may not lose an open edit.
    methods.makeDefault();
    const int chosen = methods.currentMethodId();
    auto* list = f.child<QTableWidget>("MetodykiDbg");
    ASSERT_EQ(list->rowCount(), 2);
    // Column 1 holds the default mark. The first method must have lost it, so that a single row is
    // marked.
    EXPECT_EQ(list->item(0, 1)->text(), QString());
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("✓"));
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("IC"));
    // The table holds a single substance, so the query needs no condition to read the right row.
    EXPECT_EQ(f.count("SELECT ID_METODY FROM WSKAZNIKI"), chosen);
    EXPECT_EQ(methods.currentMethodId(), chosen);
}

TEST(TfrmWskazn, BadNumberKeepsTheEditOpenAndUnsaved) {
    Fixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    // The trailing letter makes the text unreadable as a number. The post has to fail as a whole
    // and leave the typed text for correction.
    f.child<QLineEdit>("WykrywalnEdit")->setText(QStringLiteral("0,5x"));
    EXPECT_FALSE(f.editor.postPending());
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("To nie jest liczba: 0,5x"));
    // The decimal separator typed here is a comma, and "0,5" must be stored as 0.5. Posting again
    // after the correction is enough; nothing has to be reopened.
    f.child<QLineEdit>("WykrywalnEdit")->setText(QStringLiteral("0,5"));
    // The braces and the Polish letters have to come back from the database unchanged.
    f.child<QPlainTextEdit>("UwagiEdit")->setPlainText(QStringLiteral("próbki świeże {ważne}"));
    EXPECT_TRUE(f.editor.postPending());
    EXPECT_EQ(SubstancesStore(*f.db).readMethods(f.editor.currentSubstanceId())[0].uwagi,
              QStringLiteral("próbki świeże {ważne}"));
    EXPECT_DOUBLE_EQ(
        *SubstancesStore(*f.db).readMethods(f.editor.currentSubstanceId())[0].wykrywaln, 0.5);
}

TEST(TfrmWskazn, SearchStudiesReportAndZestawienie) {
    Fixture f;
    SubstancesStore store(*f.db);
    // The insertion order fixes the rows: Chlorki 0, Azot amonowy 1, Azotany 2. It is not
    // alphabetical, and both the search checks and the numbering in the report depend on it.
    for (const char* name : {"Chlorki", "Azot amonowy", "Azotany"}) {
        SubstanceRecord substance;
        substance.nazwa = QString::fromUtf8(name);
        substance.nazwa_dop = substance.nazwa + QStringLiteral("-dop");
        MethodRecord method;
        method.metoda = QStringLiteral("UV");
        store.insertSubstance(substance, method);
    }
    // The substances were written directly through the store, so the editor knows them only after
    // this call.
    f.editor.refresh();
    // One answer serves all three searches, since searchNext() repeats the phrase without asking.
    // The lower-case "azot" has to match "Azot amonowy", so case is ignored.
    f.prompt.answer(QStringLiteral("azot"));
    f.editor.search();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 1);
    f.editor.searchNext();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 2);
    // No match is left below row 2. The search does not wrap round to row 1; the selection stays
    // and a message names the phrase and the field.
    f.editor.searchNext();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 2);
    EXPECT_EQ(f.prompt.messages().last(),
              QStringLiteral("Nie znaleziono fragmentu tekstu: azot w polu: NAZWA"));

    // The search left Azotany selected, so the study belongs to the substance whose report is
    // opened next.
    f.addStudy(91, f.editor.currentSubstanceId(),
               store.readMethods(f.editor.currentSubstanceId())[0].id);
    f.editor.showStudies();
    ASSERT_EQ(f.viewer.texts.size(), 1);
    EXPECT_TRUE(f.viewer.texts[0].contains(QStringLiteral("Zestawienie badań Azotany-dop")));
    EXPECT_TRUE(f.viewer.texts[0].contains(QStringLiteral("|2022-01-02 |Karta kontrolna zakresu")));

    f.editor.showZestawienie();
    ASSERT_EQ(f.viewer.texts.size(), 2);
    // Plain text puts each table cell on a line of its own: running number, substance name, method
    // name, three times over.
    EXPECT_TRUE(f.viewer.texts[1].contains(
        QStringLiteral("1\nChlorki\nUV\n2\nAzot amonowy\nUV\n3\nAzotany\nUV")))
        << f.viewer.texts[1].toStdString();
    EXPECT_TRUE(f.viewer.rtfs[1].startsWith("{\\rtf1"));
}

TEST(TfrmWskazn, StandardsAreAddedEditedAndDeleted) {
    Fixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    StandardsPage& standards = f.editor.standardsPage();
    standards.addStandard();
    f.child<QLineEdit>("SymbolEdit")->setText(QStringLiteral("CRM-1"));
    f.child<QLineEdit>("FirmaEdit")->setText(QStringLiteral("Chem"));
    // Day-first order is refused, and the post fails before the standard is renewed in the
    // database.
    f.child<QLineEdit>("DataWaznEdit")->setText(QStringLiteral("31.01.2026"));
    EXPECT_FALSE(standards.postPending());
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("To nie jest data w postaci RRRR-MM-DD: 31.01.2026"));
    // Correcting the one field is enough. The symbol and the company typed before the failure are
    // still in the edit and are stored with it.
    f.child<QLineEdit>("DataWaznEdit")->setText(QStringLiteral("2026-01-31"));
    f.child<QLineEdit>("WartoscEdit")->setText(QStringLiteral("12,5"));
    ASSERT_TRUE(standards.postPending());
    EXPECT_EQ(f.child<QListWidget>("WzorceDbg")->item(0)->text(), QStringLiteral("CRM-1"));
    const StandardRecord stored =
        SubstancesStore(*f.db).readStandards(f.editor.currentSubstanceId()).at(0);
    EXPECT_EQ(stored.data_wazn, QDate(2026, 1, 31));
    // The issue date was never typed, and an empty date reads back as an invalid QDate.
    EXPECT_FALSE(stored.data_wyd.isValid());
    EXPECT_DOUBLE_EQ(*stored.wartosc, 12.5);

    f.prompt.answer(false);
    standards.deleteStandard();
    // No name was typed for the substance, so nothing follows the colon. Answering No must leave
    // the row, which the count below confirms.
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("Usunąć wzorzec: Chem CRM-1\n dla wskaźnika: "));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM WZORCE"), 1);
    f.prompt.answer(true);
    standards.deleteStandard();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM WZORCE"), 0);
}
