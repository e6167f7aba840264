/*
 * Drives the substances editor as a user would, typing into fields found by object name, and then
 * checks the database, the messages and the reports. EditorFixture joins a temporary database, a
 * scripted prompt, a report script and a recording viewer to one TfrmWskazn. Typed text stays
 * pending until postPending() or a move to another method saves it, or cancelPending() drops it.
 * Answers to questions must be queued on the prompt before the call that asks. The last test uses
 * helpers that type whole records and compare them with what the store reads back.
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

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Stands in for the window that would show a report. The text is copied out during the call, so
// the document need not outlive it; both lists grow together, and the same index in each belongs
// to one report.
class RecordingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray& rtf) override {
        texts << document.toPlainText();
        rtfs << rtf;
    }
    QStringList texts;
    QList<QByteArray> rtfs;
};

// The editor is built from the members above it, so it has to stay last: members are constructed
// in the order of declaration and destroyed in reverse, which ends the editor while the database
// and the list still exist.
struct EditorFixture {
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db = database.connect(prompt);
    TListaWskaznikow list;
    ReportScript script;
    RecordingViewer viewer;
    TfrmWskazn editor{SubstancesEditorContext{*db, list, prompt, script, viewer, ProgramFonts{}}};

    // Returns the first integer of any query, so it serves for reading a single id as well as for
    // counting rows.
    int count(const char* sql) { return lomira::test::firstInteger(*db, QString::fromUtf8(sql)); }
    // Looks the widget up by class and object name. A wrong name or class is reported here by
    // name, before the caller uses the pointer.
    template <typename T> T* child(const char* name) {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Writes a study directly with SQL, in its own transaction, for tests that need a method or a
    // substance to be in use. Type 4 is the one that the studies report lists as "Karta kontrolna
    // zakresu".
    void addStudy(int id, int substanceId, int methodId) {
        WriteTransaction write(*db);
        // The study names person 1, so that person is added the first time.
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
    EditorFixture f;
    // With no substance to edit the fields are disabled, so nothing can be typed that has no row
    // to go to.
    f.editor.refresh();
    EXPECT_FALSE(f.child<QLineEdit>("NazwaEdit")->isEnabled());

    f.editor.addSubstance();
    EXPECT_TRUE(f.child<QLineEdit>("NazwaEdit")->isEnabled());
    f.child<QLineEdit>("NazwaEdit")->setText(QStringLiteral("Azotany"));
    f.child<QLineEdit>("NazwaDopEdit")->setText(QStringLiteral("azotanów"));
    ASSERT_TRUE(f.editor.postPending());
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->item(0)->text(), QStringLiteral("Azotany"));

    const std::vector<SubstanceRecord> stored = SubstancesStore(*f.db).readSubstances();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].nazwa, QStringLiteral("Azotany"));
    // The axis name and unit were not typed; the editor gives them to a new substance, together
    // with the one method checked below.
    EXPECT_EQ(stored[0].nazwa_x, QStringLiteral("stężenie"));
    EXPECT_EQ(stored[0].jm_x, QStringLiteral("mg/l"));
    auto* methods = f.child<QTableWidget>("MetodykiDbg");
    ASSERT_EQ(methods->rowCount(), 1);
    EXPECT_EQ(methods->item(0, 0)->text(), QStringLiteral("domyślna metoda"));

    // Closing reads the program's list again.
    f.editor.accept();
    ASSERT_EQ(f.list.Count(), 1);
    EXPECT_EQ(f.list.Nazwa(0), QStringLiteral("Azotany"));
    // The whole path from the empty table to closing must pass without a single message or
    // question.
    EXPECT_TRUE(f.prompt.shown().empty());
}

TEST(TfrmWskazn, DeletionRefusalsLeaveEverythingInPlace) {
    EditorFixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    // This form of the name is the one that the refusal to delete the substance quotes further
    // down.
    f.child<QLineEdit>("NazwaDopEdit")->setText(QStringLiteral("azotanów"));
    f.editor.postPending();
    const int substanceId = f.editor.currentSubstanceId();
    MethodsPage& methods = f.editor.methodsPage();

    // A substance must keep at least one method, so deleting the only one is refused with a
    // notice.
    methods.deleteMethod();
    ASSERT_EQ(f.prompt.shown().size(), 1u);
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Operacja niedostępna"));
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("Nie można usunąć tej metodyki,\ndla każdego wskaźnika musi być "
                             "zdefiniowana co najmniej jedna metodyka"));

    // With a second method that first rule no longer applies, and the study recorded for the new
    // method becomes the reason for refusal.
    methods.addMethod();
    const int second = methods.currentMethodId();
    f.addStudy(90, substanceId, second);
    methods.deleteMethod();
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Nie można usunąć tej metodyki"));
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("zapisano dla tej metodyki 1 badań"));

    // The substance is held by the same study, counted over its methods; the two counts below show
    // that none of the three refusals removed a row.
    f.editor.deleteSubstance();
    EXPECT_EQ(f.prompt.shown().back().caption, QStringLiteral("Nie można usunąć tego wskaźnika"));
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("dla azotanów zapisano 1 badań"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM METODYKI"), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BADANIA"), 1);

    // The first method has no studies and another is left: it goes after Yes.
    methods.selectMethod(0);
    // The answer is queued first because deleteMethod() asks before it deletes. Row 0 is the
    // method made with the substance, so the one with the study remains, and so does the study.
    f.prompt.answer(true);
    methods.deleteMethod();
    EXPECT_EQ(f.prompt.shown().back().kind, QStringLiteral("question"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM METODYKI"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BADANIA"), 1);
}

TEST(TfrmWskazn, DefaultMethodIsMarkedAndStored) {
    EditorFixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    MethodsPage& methods = f.editor.methodsPage();
    methods.addMethod();
    f.child<QLineEdit>("MetodaEdit")->setText(QStringLiteral("IC"));
    // "IC" is still only typed at this point and postPending() is not called, yet the list shows
    // the name afterwards: making a method the default does not lose the open edit.
    methods.makeDefault();
    const int chosen = methods.currentMethodId();
    auto* list = f.child<QTableWidget>("MetodykiDbg");
    ASSERT_EQ(list->rowCount(), 2);
    // Column 0 holds the name and column 1 the mark, which must be on the chosen row alone.
    EXPECT_EQ(list->item(0, 1)->text(), QString());
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("✓"));
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("IC"));
    // The default is kept in the substance's own row as the id of the method, so this query reads
    // an id and not a count.
    EXPECT_EQ(f.count("SELECT ID_METODY FROM WSKAZNIKI"), chosen);
    EXPECT_EQ(methods.currentMethodId(), chosen);
}

TEST(TfrmWskazn, BadNumberKeepsTheEditOpenAndUnsaved) {
    EditorFixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    // The trailing letter makes the whole text invalid; it is not cut down to 0,5. The message
    // quotes it as typed.
    f.child<QLineEdit>("WykrywalnEdit")->setText(QStringLiteral("0,5x"));
    EXPECT_FALSE(f.editor.postPending());
    EXPECT_EQ(f.prompt.shown().back().text, QStringLiteral("To nie jest liczba: 0,5x"));
    // The decimal sign in the fields is a comma: "0,5" is stored as 0.5. The refused edit is still
    // open, so it is mended by typing over and posted again.
    f.child<QLineEdit>("WykrywalnEdit")->setText(QStringLiteral("0,5"));
    // Braces, like Polish letters, have to come back from the notes unchanged.
    f.child<QPlainTextEdit>("UwagiEdit")->setPlainText(QStringLiteral("próbki świeże {ważne}"));
    EXPECT_TRUE(f.editor.postPending());
    EXPECT_EQ(SubstancesStore(*f.db).readMethods(f.editor.currentSubstanceId())[0].uwagi,
              QStringLiteral("próbki świeże {ważne}"));
    EXPECT_DOUBLE_EQ(
        *SubstancesStore(*f.db).readMethods(f.editor.currentSubstanceId())[0].wykrywaln, 0.5);
}

TEST(TfrmWskazn, SearchStudiesReportAndZestawienie) {
    EditorFixture f;
    SubstancesStore store(*f.db);
    // Inserted before refresh(), in this order, so the editor's rows are 0 Chlorki, 1 Azot
    // amonowy, 2 Azotany.
    for (const char* name : {"Chlorki", "Azot amonowy", "Azotany"}) {
        SubstanceRecord substance;
        substance.nazwa = QString::fromUtf8(name);
        // The suffix tells the two names apart, so the report title shows which of them it uses.
        substance.nazwa_dop = substance.nazwa + QStringLiteral("-dop");
        MethodRecord method;
        method.metoda = QStringLiteral("UV");
        store.insertSubstance(substance, method);
    }
    f.editor.refresh();
    // One answer serves the whole search: it stops at row 1, then row 2. A third step finds
    // nothing, keeps row 2 and names the field that was searched.
    f.prompt.answer(QStringLiteral("azot"));
    f.editor.search();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 1);
    f.editor.searchNext();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 2);
    f.editor.searchNext();
    EXPECT_EQ(f.child<QListWidget>("WskaznDbg")->currentRow(), 2);
    EXPECT_EQ(f.prompt.messages().last(),
              QStringLiteral("Nie znaleziono fragmentu tekstu: azot w polu: NAZWA"));

    // The search left Azotany current, so the study goes to the substance that showStudies()
    // reports on.
    f.addStudy(91, f.editor.currentSubstanceId(),
               store.readMethods(f.editor.currentSubstanceId())[0].id);
    f.editor.showStudies();
    ASSERT_EQ(f.viewer.texts.size(), 1);
    EXPECT_TRUE(f.viewer.texts[0].contains(QStringLiteral("Zestawienie badań Azotany-dop")));
    EXPECT_TRUE(f.viewer.texts[0].contains(QStringLiteral("|2022-01-02 |Karta kontrolna zakresu")));

    f.editor.showZestawienie();
    ASSERT_EQ(f.viewer.texts.size(), 2);
    // Unlike the studies report, this one covers the whole list, numbered in the order of the rows
    // and not by name.
    EXPECT_TRUE(f.viewer.texts[1].contains(
        QStringLiteral("1\nChlorki\nUV\n2\nAzot amonowy\nUV\n3\nAzotany\nUV")))
        << f.viewer.texts[1].toStdString();
    EXPECT_TRUE(f.viewer.rtfs[1].startsWith("{\\rtf1"));
}

TEST(TfrmWskazn, StandardsAreAddedEditedAndDeleted) {
    EditorFixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    StandardsPage& standards = f.editor.standardsPage();
    standards.addStandard();
    f.child<QLineEdit>("SymbolEdit")->setText(QStringLiteral("CRM-1"));
    f.child<QLineEdit>("FirmaEdit")->setText(QStringLiteral("Chem"));
    // The day-first form is refused rather than converted. Symbol and maker stay typed, and they
    // are saved once the date is mended.
    f.child<QLineEdit>("DataWaznEdit")->setText(QStringLiteral("31.01.2026"));
    EXPECT_FALSE(standards.postPending());
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("To nie jest data w postaci RRRR-MM-DD: 31.01.2026"));
    f.child<QLineEdit>("DataWaznEdit")->setText(QStringLiteral("2026-01-31"));
    f.child<QLineEdit>("WartoscEdit")->setText(QStringLiteral("12,5"));
    ASSERT_TRUE(standards.postPending());
    EXPECT_EQ(f.child<QListWidget>("WzorceDbg")->item(0)->text(), QStringLiteral("CRM-1"));
    const StandardRecord stored =
        SubstancesStore(*f.db).readStandards(f.editor.currentSubstanceId()).at(0);
    EXPECT_EQ(stored.data_wazn, QDate(2026, 1, 31));
    // The issue date was left blank and reads back as an invalid QDate, which here means that no
    // date is given.
    EXPECT_FALSE(stored.data_wyd.isValid());
    EXPECT_DOUBLE_EQ(*stored.wartosc, 12.5);

    // No keeps the row and Yes removes it. The question ends after the colon because this test
    // gave the substance no name.
    f.prompt.answer(false);
    standards.deleteStandard();
    EXPECT_EQ(f.prompt.shown().back().text,
              QStringLiteral("Usunąć wzorzec: Chem CRM-1\n dla wskaźnika: "));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM WZORCE"), 1);
    f.prompt.answer(true);
    standards.deleteStandard();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM WZORCE"), 0);
}

namespace {

// The texts and numbers of one method and of one standard, as typed and as kept.
struct MethodTyped {
    MethodRecord record;
    // Types the record into whichever method is current and saves nothing itself, so the caller
    // selects the method first and posts afterwards. The ids are not typed.
    void type(EditorFixture& f) const {
        f.child<QLineEdit>("MetodaEdit")->setText(record.metoda);
        f.child<QLineEdit>("AparaturaEdit")->setText(record.aparatura);
        f.child<QLineEdit>("NazwaYEdit")->setText(record.nazwa_y);
        f.child<QLineEdit>("JednYEdit")->setText(record.jedn_y);
        f.child<QPlainTextEdit>("UwagiEdit")->setPlainText(record.uwagi);
        // The check boxes are found by caption within the methods page. "Informacje uzupełniające"
        // has no counterpart in the record, so it is ticked whatever the values are.
        for (QCheckBox* box : f.editor.methodsPage().findChildren<QCheckBox*>())
            if (box->text() == QStringLiteral("log(c)"))
                box->setChecked(record.log);
            else if (box->text() == QStringLiteral("Informacje uzupełniające"))
                box->setChecked(true);
        const std::pair<const char*, std::optional<double>> numbers[] = {
            {"WykrywalnEdit", record.wykrywaln},
            {"OznaczalnEdit", record.oznaczaln},
            {"Zakres10Edit", record.zakres10},
            {"Zakres90Edit", record.zakres90}};
        // A missing number is typed as empty text, which must come back as no value and not as 0.
        // Others are written with up to 15 significant digits and a decimal comma: 0.0015 becomes
        // "0,0015".
        for (const auto& [name, value] : numbers)
            f.child<QLineEdit>(name)->setText(
                value ? QString::number(*value, 'g', 15).replace(u'.', u',') : QString());
    }
};

// Variant 0 fills every typed field, with notes of two lines; any other variant leaves the
// apparatus, the notes, wykrywaln and zakres10 empty and log off. Typing one over the other thus
// tests clearing a field as well as changing it. The ids are left to the caller.
MethodRecord methodValues(int variant) {
    MethodRecord m;
    m.metoda = variant == 0 ? QStringLiteral("PN-EN ISO 13395 – przepływowa")
                            : QStringLiteral("Chromatografia jonowa");
    m.aparatura = variant == 0 ? QStringLiteral("Skalar San++, kuweta 50 mm") : QString();
    m.nazwa_y = variant == 0 ? QStringLiteral("absorbancja") : QStringLiteral("pole piku");
    m.jedn_y = variant == 0 ? QStringLiteral("A") : QStringLiteral("µS·min");
    m.uwagi = variant == 0 ? QStringLiteral("linia 1\nlinia 2 – ąęłńóśźż") : QString();
    m.log = variant == 0;
    m.wykrywaln = variant == 0 ? std::optional<double>(0.0015) : std::nullopt;
    m.oznaczaln = variant == 0 ? std::optional<double>(0.005) : std::optional<double>(1.25e-4);
    m.zakres10 = variant == 0 ? std::optional<double>(0.05) : std::nullopt;
    m.zakres90 = variant == 0 ? std::optional<double>(12.75) : std::optional<double>(250);
    return m;
}

// The same pairing for a standard: variant 0 is full, while the other has no maker, value, u,
// issue date or atest and is not certified.
StandardRecord standardValues(int variant) {
    StandardRecord s;
    s.symbol = variant == 0 ? QStringLiteral("CRM-NO3/2026") : QStringLiteral("WZ-2");
    s.firma = variant == 0 ? QStringLiteral("Łódzkie Odczynniki") : QString();
    s.wartosc = variant == 0 ? std::optional<double>(10.125) : std::nullopt;
    s.sd = variant == 0 ? std::optional<double>(0.0625) : std::optional<double>(2);
    s.u = variant == 0 ? std::optional<double>(0.21) : std::nullopt;
    s.data_wyd = variant == 0 ? QDate(2025, 12, 1) : QDate();
    s.data_wazn = variant == 0 ? QDate(2027, 11, 30) : QDate(2026, 2, 28);
    s.atest = variant == 0 ? QStringLiteral("AT 17/2025") : QString();
    s.certyf = variant == 0;
    return s;
}

// Fills the fields of the current standard without saving. An absent number or an invalid date
// becomes empty text; a valid date is typed year first, for example 2027-11-30.
void typeStandard(EditorFixture& f, const StandardRecord& s) {
    const auto number = [](const std::optional<double>& v) {
        return v ? QString::number(*v, 'g', 15).replace(u'.', u',') : QString();
    };
    const auto date = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    };
    f.child<QLineEdit>("SymbolEdit")->setText(s.symbol);
    f.child<QLineEdit>("FirmaEdit")->setText(s.firma);
    f.child<QLineEdit>("WartoscEdit")->setText(number(s.wartosc));
    f.child<QLineEdit>("SdEdit")->setText(number(s.sd));
    f.child<QLineEdit>("UEdit")->setText(number(s.u));
    f.child<QLineEdit>("DataWydEdit")->setText(date(s.data_wyd));
    f.child<QLineEdit>("DataWaznEdit")->setText(date(s.data_wazn));
    f.child<QLineEdit>("AtestEdit")->setText(s.atest);
    for (QCheckBox* box : f.editor.standardsPage().findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Certyfikowany"))
            box->setChecked(s.certyf);
}

// The default method is not a field to type into: id_metody changes through makeDefault(), so a
// caller sets it in the expected record itself.
void typeSubstance(EditorFixture& f, const SubstanceRecord& s) {
    f.child<QLineEdit>("NazwaEdit")->setText(s.nazwa);
    f.child<QLineEdit>("NazwaDopEdit")->setText(s.nazwa_dop);
    f.child<QLineEdit>("NazwaXEdit")->setText(s.nazwa_x);
    f.child<QLineEdit>("JmXEdit")->setText(s.jm_x);
}

// What the store holds equals what was typed, the ids and links as the editor made them.
void expectStored(EditorFixture& f, const SubstanceRecord& substance,
                  const std::vector<MethodRecord>& methods,
                  const std::vector<StandardRecord>& standards) {
    SubstancesStore store(*f.db);
    const std::vector<SubstanceRecord> substances = store.readSubstances();
    // The size checks come before any indexing. ASSERT leaves only this helper, so the test goes
    // on after a mismatch.
    ASSERT_EQ(substances.size(), 1U);
    EXPECT_TRUE(substances[0] == substance) << substances[0].nazwa.toStdString();
    // Compared by position, so the expected records must be in the order in which the store
    // returns them.
    const std::vector<MethodRecord> storedMethods = store.readMethods(substance.id);
    ASSERT_EQ(storedMethods.size(), methods.size());
    for (std::size_t i = 0; i < methods.size(); ++i)
        EXPECT_TRUE(storedMethods[i] == methods[i]) << "method " << i;
    const std::vector<StandardRecord> storedStandards = store.readStandards(substance.id);
    ASSERT_EQ(storedStandards.size(), standards.size());
    for (std::size_t i = 0; i < standards.size(); ++i)
        EXPECT_TRUE(storedStandards[i] == standards[i]) << "standard " << i;
}

} // namespace

// Every field of a substance, of two methods and of a standard is stored as typed, typed
// over and stored again; a cancelled edit and a refused one leave the database as it was,
// and the refused text stays in its field to be mended.
TEST(TfrmWskazn, EveryFieldIsStoredAsTypedAndRefusedOrCancelledEditsChangeNothing) {
    EditorFixture f;
    f.editor.refresh();
    f.editor.addSubstance();
    SubstanceRecord substance;
    substance.id = f.editor.currentSubstanceId();
    substance.nazwa = QStringLiteral("Azot azotanowy");
    substance.nazwa_dop = QStringLiteral("azotu azotanowego");
    substance.nazwa_x = QStringLiteral("stężenie N-NO3");
    substance.jm_x = QStringLiteral("mg/dm3");
    typeSubstance(f, substance);
    MethodsPage& methods = f.editor.methodsPage();
    std::vector<MethodRecord> method{methodValues(0), methodValues(1)};
    // The method that came with the new substance is current, and its id is needed to build the
    // record expected later.
    method[0].id = methods.currentMethodId();
    method[0].id_wsk = substance.id;
    MethodTyped{method[0]}.type(f);
    // Adding a method moves the editor to it. What was typed for the first one is not posted by
    // hand, and the comparison below shows that it was kept.
    methods.addMethod();
    method[1].id = methods.currentMethodId();
    method[1].id_wsk = substance.id;
    MethodTyped{method[1]}.type(f);
    // The second method is current here, so its id is the one the substance must point to from now
    // on.
    methods.makeDefault();
    substance.id_metody = method[1].id;
    StandardsPage& standards = f.editor.standardsPage();
    standards.addStandard();
    std::vector<StandardRecord> standard{standardValues(0)};
    // The row can be read already, before anything is typed, because addStandard() stores it at
    // once; at(0) would throw if it did not.
    standard[0].id = SubstancesStore(*f.db).readStandards(substance.id).at(0).id;
    standard[0].id_wsk = substance.id;
    typeStandard(f, standard[0]);
    // One call on the editor posts the substance, the current method and the standard together.
    ASSERT_TRUE(f.editor.postPending()) << f.prompt.messages().join(u'|').toStdString();
    expectStored(f, substance, method, standard);

    // Each typed over with the other values; moving to another method saves the one left.
    SubstanceRecord renamed = substance;
    renamed.nazwa = QStringLiteral("Azotany");
    renamed.nazwa_dop = QStringLiteral("azotanów");
    renamed.nazwa_x = QString();
    renamed.jm_x = QStringLiteral("g/l");
    typeSubstance(f, renamed);
    // The values change places while the ids stay: the first method's id now goes with variant 1
    // and the second one's with variant 0.
    const std::vector<MethodRecord> swapped{[&] {
                                                MethodRecord m = methodValues(1);
                                                m.id = method[0].id;
                                                m.id_wsk = substance.id;
                                                return m;
                                            }(),
                                            [&] {
                                                MethodRecord m = methodValues(0);
                                                m.id = method[1].id;
                                                m.id_wsk = substance.id;
                                                return m;
                                            }()};
    // The second method is still current, so its new values are typed first. In the other order
    // both records would be typed into the wrong method.
    MethodTyped{swapped[1]}.type(f);
    methods.selectMethod(0);
    MethodTyped{swapped[0]}.type(f);
    StandardRecord other = standardValues(1);
    other.id = standard[0].id;
    other.id_wsk = substance.id;
    typeStandard(f, other);
    ASSERT_TRUE(f.editor.postPending()) << f.prompt.messages().join(u'|').toStdString();
    expectStored(f, renamed, swapped, {other});

    // A cancelled edit shows the stored values again.
    typeSubstance(f, substance);
    // All three parts are typed back to their first values, so the single cancelPending() has to
    // drop each of them.
    MethodTyped{method[0]}.type(f);
    typeStandard(f, standard[0]);
    f.editor.cancelPending();
    EXPECT_EQ(f.child<QLineEdit>("NazwaEdit")->text(), renamed.nazwa);
    EXPECT_EQ(f.child<QLineEdit>("MetodaEdit")->text(), swapped[0].metoda);
    EXPECT_EQ(f.child<QLineEdit>("SymbolEdit")->text(), other.symbol);
    // Posting after a cancel succeeds and must not bring the dropped text back.
    EXPECT_TRUE(f.editor.postPending());
    expectStored(f, renamed, swapped, {other});

    // Text the database cannot hold is refused with the edit kept on screen.
    const std::size_t shownBefore = f.prompt.shown().size();
    // The Greek letter cannot be stored. Comparing the message count with the one taken before
    // shows that the refusal is reported exactly once.
    f.child<QLineEdit>("MetodaEdit")->setText(QStringLiteral("metoda λ"));
    EXPECT_FALSE(f.editor.postPending());
    EXPECT_EQ(f.prompt.shown().size(), shownBefore + 1);
    EXPECT_EQ(f.child<QLineEdit>("MetodaEdit")->text(), QStringLiteral("metoda λ"));
    // Moving to another method saves the current one first; as that save is refused, the selection
    // stays on the method with the bad text.
    methods.selectMethod(1);
    EXPECT_EQ(methods.currentMethodId(), swapped[0].id);
    expectStored(f, renamed, swapped, {other});
    f.child<QLineEdit>("MetodaEdit")->setText(QStringLiteral("metoda l"));
    ASSERT_TRUE(f.editor.postPending());
    // Apart from the mended name, everything must still equal the last state that was stored.
    std::vector<MethodRecord> mended = swapped;
    mended[0].metoda = QStringLiteral("metoda l");
    expectStored(f, renamed, mended, {other});
}
