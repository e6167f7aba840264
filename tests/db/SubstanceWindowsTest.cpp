/*
 * Exercises the dialogs that add and choose a substance, and the two report builders, by filling
 * their widgets and calling their methods directly. The adding tests share a Fixture: a temporary
 * database, a prompt that records messages, and the in-memory list handed to the dialog. Inserted
 * rows reach that list through load(), so a test that expects a match inserts first, loads next
 * and then types a name. The chooser and report tests build their lists by hand and need no
 * database.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "db/substances/SubstancesLoader.h"
#include "db/substances/SubstancesStore.h"
#include "db/substances/TListaWskaznikow.h"
#include "db/ui/SubstanceReports.h"
#include "db/ui/TfrmDodajWskazn.h"
#include "db/ui/TfrmSzukW.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// Member order matters: connect(prompt) runs in the initializer of db, so database and prompt must
// be declared above it. Destruction runs the other way, so the connection goes before the two
// things it was made from.
struct Fixture {
    TempDatabase database;
    ScriptedPrompt prompt;
    std::unique_ptr<TDataM> db = database.connect(prompt);
    TListaWskaznikow list;

    // Writes the substance and its first method straight through the store and returns both new
    // ids. The list is left as it was until load() is called.
    NewSubstanceIds add(const char* name, const char* method = "domyślna metoda") {
        SubstanceRecord substance;
        substance.nazwa = QString::fromUtf8(name);
        MethodRecord first;
        first.metoda = QString::fromUtf8(method);
        return SubstancesStore(*db).insertSubstance(substance, first);
    }
    // EXPECT rather than ASSERT: a failed load is reported and the test still runs on.
    void load() { EXPECT_TRUE(SubstancesLoader(*db, prompt).load(list)); }
};

TSubstan substance(int id, const char* name) {
    TSubstan s;
    s.id = id;
    s.nazwa = QString::fromUtf8(name);
    return s;
}

// Flattens the script to plain text: a cell adds to the last line, a paragraph token opens a new
// one, other tokens are skipped. The list starts with one empty line so that back() is valid at
// the first cell. A closing paragraph leaves a trailing newline: cell "a" and a paragraph give
// "a\n".
QString reportText(const ReportScript& script) {
    QStringList lines{QString()};
    for (const TQRToken& token : script.tokens()) {
        if (token.Name == tnCell)
            lines.back() += token.ft.text;
        else if (token.Name == tnNewParagraph)
            lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TEST(TfrmDodajWskazn, SimilarNamesPanelAndTheExactName) {
    Fixture f;
    f.add("Azot amonowy");
    const NewSubstanceIds chlorki = f.add("Chlorki");
    f.load();
    TfrmDodajWskazn dialog(*f.db, f.list, f.prompt);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nazwaed"));
    auto* similar = dialog.findChild<QListWidget*>(QStringLiteral("ListaPodobn"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OkBtn"));
    auto* panel = dialog.findChild<QWidget*>(QStringLiteral("PanelPodobn"));
    ASSERT_TRUE(name && similar && ok && panel);

    // Two letters bring up no suggestions, though "Chlorki" begins with them. The check uses
    // isHidden() because the dialog is not shown, and isVisible() would then be false whatever the
    // panel's own state.
    name->setText(QStringLiteral("ch"));
    EXPECT_EQ(similar->count(), 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(ok->isEnabled());

    // The same name in other letter case counts as the exact name: it is listed, and OK is
    // disabled so that it cannot be added twice.
    name->setText(QStringLiteral("CHLORKI"));
    ASSERT_EQ(similar->count(), 1);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(ok->isEnabled());

    // One letter differs, so the name is similar but not the same: the suggestion stays while OK
    // is available again.
    name->setText(QStringLiteral("Chlorky"));
    ASSERT_EQ(similar->count(), 1);
    EXPECT_EQ(similar->item(0)->text(), QStringLiteral("Chlorki"));
    EXPECT_TRUE(ok->isEnabled());

    // Taking the suggestion closes the dialog as accepted with the ids that the earlier insert
    // returned, in place of the text in the name field.
    dialog.chooseSimilar();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.substanceId(), chlorki.substanceId);
    EXPECT_EQ(dialog.methodId(), chlorki.methodId);
}

TEST(TfrmDodajWskazn, AddsTheSubstanceWithItsMethod) {
    Fixture f;
    TfrmDodajWskazn dialog(*f.db, f.list, f.prompt);
    dialog.findChild<QLineEdit*>(QStringLiteral("nazwaed"))->setText(QStringLiteral("Fosforany"));
    dialog.findChild<QLineEdit*>(QStringLiteral("MetodaEd"))->setText(QStringLiteral("Mo"));
    dialog.addSubstance();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The list is still empty here, as the dialog wrote to the database; loading now also shows
    // that the stored rows can be read back.
    f.load();
    const TSubstan* added = f.list.Substancja_z_id(dialog.substanceId());
    ASSERT_TRUE(added);
    // The axis name, the unit and the measured quantity were not typed, so these are the values
    // the dialog supplies itself.
    EXPECT_EQ(added->nazwa_X, QStringLiteral("Stężenie"));
    EXPECT_EQ(added->jm, QStringLiteral("mg/dm3"));
    ASSERT_EQ(added->metody.size(), 1u);
    EXPECT_EQ(added->metody[0].id, dialog.methodId());
    EXPECT_EQ(added->metody[0].nazwa_y, QStringLiteral("absorbancja"));
}

// Every field of the dialog, the unit combos typed into as well as chosen, is what the
// new substance and its method hold in the database.
TEST(TfrmDodajWskazn, EveryTypedFieldIsStored) {
    Fixture f;
    TfrmDodajWskazn dialog(*f.db, f.list, f.prompt);
    // Object names are plain ASCII, while the typed texts carry Polish letters and must be decoded
    // as UTF-8.
    const auto edit = [&dialog](const char* name, const char* text) {
        dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    };
    edit("nazwaed", "Żelazo ogólne");
    edit("doped", "żelaza ogólnego");
    edit("stezed", "Zawartość Fe");
    // Chosen by position: index 2 is the entry that is expected below as "g/l".
    dialog.findChild<QComboBox*>(QStringLiteral("JednCb"))->setCurrentIndex(2);
    edit("MetodaEd", "PN-ISO 6332 – fenantrolina");
    edit("MierzEd", "transmitancja");
    // On an editable combo setCurrentText() puts in free text; on a fixed one it would only pick a
    // matching entry. Reading "% T" back therefore covers the typed path.
    dialog.findChild<QComboBox*>(QStringLiteral("JmYCb"))->setCurrentText(QStringLiteral("% T"));
    edit("AparatEd", "Spekol 11, kuweta 5 cm");
    dialog.findChild<QCheckBox*>(QStringLiteral("LogCb"))->setChecked(true);
    dialog.addSubstance();
    // The recorded messages are printed on failure, so a refused insert tells its reason.
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << f.prompt.messages().join(u'|').toStdString();

    SubstancesStore store(*f.db);
    const std::vector<SubstanceRecord> substances = store.readSubstances();
    ASSERT_EQ(substances.size(), 1U);
    EXPECT_EQ(substances[0].id, dialog.substanceId());
    EXPECT_EQ(substances[0].nazwa, QStringLiteral("Żelazo ogólne"));
    EXPECT_EQ(substances[0].nazwa_dop, QStringLiteral("żelaza ogólnego"));
    EXPECT_EQ(substances[0].nazwa_x, QStringLiteral("Zawartość Fe"));
    EXPECT_EQ(substances[0].jm_x, QStringLiteral("g/l"));
    const std::vector<MethodRecord> methods = store.readMethods(dialog.substanceId());
    ASSERT_EQ(methods.size(), 1U);
    EXPECT_EQ(methods[0].id, dialog.methodId());
    EXPECT_EQ(methods[0].metoda, QStringLiteral("PN-ISO 6332 – fenantrolina"));
    EXPECT_EQ(methods[0].nazwa_y, QStringLiteral("transmitancja"));
    EXPECT_EQ(methods[0].jedn_y, QStringLiteral("% T"));
    EXPECT_EQ(methods[0].aparatura, QStringLiteral("Spekol 11, kuweta 5 cm"));
    EXPECT_TRUE(methods[0].log);
}

TEST(TfrmDodajWskazn, FailedInsertIsShownAndTheDialogStaysOpen) {
    Fixture f;
    TfrmDodajWskazn dialog(*f.db, f.list, f.prompt);
    // The Chinese character is what makes the insert fail; the name is otherwise ordinary.
    dialog.findChild<QLineEdit*>(QStringLiteral("nazwaed"))->setText(QStringLiteral("Amon 铵"));
    dialog.addSubstance();
    // A dialog that has not been finished does not have the result Accepted, and its id stays 0,
    // so a caller can tell that nothing was added.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.substanceId(), 0);
    ASSERT_EQ(f.prompt.shown().size(), 1u);
    EXPECT_EQ(f.prompt.shown()[0].caption, QStringLiteral("Błąd podczas dodawania wskaźnika"));
    EXPECT_TRUE(SubstancesStore(*f.db).readSubstances().empty());
}

TEST(TfrmSzukW, OrdersKeepTheSelectionAndSearchFindsFragments) {
    TListaWskaznikow list;
    // The rows are 0 żelazo, 1 Azotany, 2 chlorki, 3 Azot amonowy. The ids follow neither the rows
    // nor the names, so a mix-up of id and row would show.
    list.setSubstances({substance(7, "żelazo"), substance(123456, "Azotany"),
                        substance(3, "chlorki"), substance(12, "Azot amonowy")});
    ScriptedPrompt prompt;
    TfrmSzukW chooser(list, prompt, 123456);
    auto* entries = chooser.findChild<QListWidget*>(QStringLiteral("ListaWsk"));
    ASSERT_TRUE(entries);
    EXPECT_EQ(chooser.chosenId(), 123456);
    EXPECT_EQ(entries->currentRow(), 1);

    chooser.setOrder(TfrmSzukW::Ascending);
    EXPECT_EQ(entries->item(0)->text(), QStringLiteral("Azot amonowy"));
    EXPECT_EQ(entries->item(3)->text(), QStringLiteral("żelazo"));
    EXPECT_EQ(chooser.chosenId(), 123456);
    // Descending order moves Azotany from row 1 to row 2, so the unchanged id shows that the
    // selection follows the substance and not the row number.
    chooser.setOrder(TfrmSzukW::Descending);
    EXPECT_EQ(entries->item(0)->text(), QStringLiteral("żelazo"));
    EXPECT_EQ(chooser.chosenId(), 123456);

    chooser.setOrder(TfrmSzukW::InListOrder);
    // The answer has to be queued before search(), which asks for the text. Letter case is
    // ignored: "AZOT" stops at row 1, then searchNext() goes on to row 3, id 12, with the same
    // text and no new question.
    prompt.answer(QStringLiteral("AZOT"));
    chooser.search();
    EXPECT_EQ(chooser.chosenId(), 123456);
    chooser.searchNext();
    EXPECT_EQ(chooser.chosenId(), 12);
    // No match is left below row 3: the search does not wrap round to Azotany, and the selection
    // stays.
    chooser.searchNext();
    EXPECT_EQ(chooser.chosenId(), 12);
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Nie znaleziono więcej: AZOT"));
    prompt.answer(QStringLiteral("miedź"));
    // A first search without a hit has its own message, and it too keeps the selection.
    chooser.search();
    EXPECT_EQ(prompt.messages().last(), QStringLiteral("Nie znaleziono: miedź"));
    EXPECT_EQ(chooser.chosenId(), 12);
}

TEST(TfrmSzukW, UnknownIdSelectsTheFirstEntry) {
    TListaWskaznikow list;
    list.setSubstances({substance(5, "Azotany"), substance(6, "Chlorki")});
    ScriptedPrompt prompt;
    // Id 99 is not in the list, so the first entry is taken; with an empty list there is nothing
    // to take and the result is -1.
    EXPECT_EQ(TfrmSzukW(list, prompt, 99).chosenId(), 5);
    TListaWskaznikow empty;
    EXPECT_EQ(TfrmSzukW(empty, prompt, 5).chosenId(), -1);
}

TEST(SubstanceReports, StudiesReportLines) {
    ReportScript script;
    ProgramFonts fonts;
    FillStudiesReport(script, QStringLiteral("azotanów"),
                      {{QDate(2024, 3, 5), 1}, {QDate(2023, 12, 31), 0}}, fonts);
    // A table row is 1 + 11 + 1 + 40 + 1 = 54 characters and a closing space, 55 in all, which is
    // the length of the rule. The first card name is cut at the 40 characters of its column, the
    // second is padded to them.
    const QString rule(55, QLatin1Char('-'));
    const QString expected =
        QStringLiteral("Zestawienie badań azotanów\n \n"
                       "|   Data    |              Rodzaj karty              | \n") +
        rule +
        QStringLiteral(" \n|2024-03-05 |Karta kontrolna średniej (analiz pojedyn| \n"
                       "|2023-12-31 |Lomira wzorcowania                      | \n") +
        rule + QStringLiteral(" \n");
    EXPECT_EQ(reportText(script).toStdString(), expected.toStdString());
    // The title has its own font, while the script is left set to the fixed-width one that keeps
    // the columns aligned.
    EXPECT_EQ(script.tokens().front().ft.font->name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(script.tokens().back().Name, tnNewParagraph);
    EXPECT_EQ(script.font().name, QStringLiteral("Lucida Console"));
    EXPECT_EQ(script.font().size, 9);
}

TEST(SubstanceReports, ZestawienieListsNonDefaultMethodsOneALine) {
    TListaWskaznikow list;
    TSubstan azotany = substance(1, "Azotany");
    for (const char* name : {"domyślna metoda", "UV", "IC"}) {
        Tmetoda method;
        method.nazwa = QString::fromUtf8(name);
        azotany.metody.push_back(method);
    }
    // The braces copy azotany, so its methods have to be in place by now. Chlorki has none and
    // still gets its numbered row.
    list.setSubstances({azotany, substance(2, "Chlorki")});
    QTextDocument document;
    BuildZestawienie(list, document, ProgramFonts{});
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Zestawienie wskaźników")));
    // Plain text puts each table cell on a line of its own, and UV and IC take one line each
    // within their cell.
    EXPECT_TRUE(text.contains(
        QStringLiteral("Lp\nNazwa wskaźnika\nMetodyki\n1\nAzotany\nUV\nIC\n2\nChlorki\n")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("domyślna")));
}
