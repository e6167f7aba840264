/*
 * Tests filling an RTF card template with the values of a repeated-samples card, making the user's
 * own copy of that template, and the command that shows the result. The fixture holds one card,
 * its options and one document: makeCard computes the card, then fill reads a template into the
 * document and replaces its fields. The command tests reuse makeCard but go through
 * ShowRCardDocument, with a recording viewer and a scripted prompt in place of windows. Changes to
 * the card must come before fill or show, because both build their text during the call.
 */
#include "reports/templates/RCardTemplate.h"

#include "ScriptedPrompt.h"
#include "base/NumberFormat.h"
#include "cards/RepeatedSamplesCard.h"
#include "model/TLomiraV.h"
#include "reports/preview/RtfReader.h"
#include "reports/script/ReportScript.h"
#include "reports/script/ShowReport.h"
#include "reports/templates/RCardDocument.h"
#include "reports/templates/UserTemplateFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Selects from the first to the last cursor position of the cell. An empty cell gives an empty
// string, and several paragraphs would be joined by U+2029, not by a newline.
QString CellText(QTextTable& table, int row, int col) {
    const QTextTableCell cell = table.cellAt(row, col);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

// Looks at the direct children of the root frame, so a table nested in another frame or table is
// not found. The document owns the returned table; callers check for null before using it.
QTextTable* FirstTable(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

class RCard : public testing::Test {
protected:
    // A duplicates card of n measurements: 10 and 10 + i/10, so measurement i has
    // the range i/10 and its percentage range i/10 / (10 + i/20) * 100.
    void makeCard(int n) {
        // For measurement 25 the values are 10 and 12.5, so the range is 2.5, the mean 11.25 and
        // the percentage range 22.2.
        karta.typ_danych = cKartaProbPowtorz;
        karta.Setile_powt(2);
        karta.Setile(n);
        for (int i = 1; i <= n; ++i) {
            karta.Punkt(i).wart_x = 10;
            karta.Punkt(i).wart_y = 10 + i / 10.0;
            karta.Punkt(i).nr_proby = QStringLiteral("P%1").arg(i);
            // The remainder keeps the day to one digit, so the leading 0 makes a two-digit day: 8
            // gives 09, 9 starts again at 01, and 25 gives 08.
            karta.Punkt(i).uwagi = QStringLiteral("0%1.03.2026").arg(i % 9 + 1);
        }
        opcje.rozstepBezwzgl = true;
        opcje.metodaGranicRozstepu = 1;
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(Oblicz_proby_powt(karta, opcje).ok());
    }

    void fill(const QByteArray& rtf) {
        ASSERT_TRUE(RtfReader().read(rtf, document).ok());
        TemplateContent content = RCardContent(karta, opcje, settings);
        // A text mark stands in for the chart, and the counter shows how often the template asked
        // for it.
        content.placePicture = [this](QTextCursor& at) {
            ++pictures;
            at.insertText(QStringLiteral("[wykres]"));
        };
        FillTemplate(document, content);
    }

    // Must stay above karta, whose initialiser takes it: members are constructed in the order of
    // their declaration.
    StudyEnvironment environment;
    TLomiraV karta{environment};
    OpcjeKart opcje;
    RCardSettings settings{{QStringLiteral("Laboratorium"), QStringLiteral("ul. Polna 1")}};
    QTextDocument document;
    int pictures = 0;
};

TEST_F(RCard, BuiltInTemplateGrowsItsTableForTwentyFiveMeasurements) {
    makeCard(25);
    fill(BuiltInRCardTemplate());
    const QString text = document.toPlainText();
    // toPlainText writes paragraph ends as newlines, so the two address lines and the heading
    // stand on separate lines.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Laboratorium\nul. Polna 1\nKARTA r %")));
    // A brace left in the text would mean a field that was not replaced.
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << text.toStdString();
    EXPECT_EQ(pictures, 1);
    QTextTable* table = FirstTable(document);
    ASSERT_NE(table, nullptr);
    // The template brings 22 rows, 20 of them for measurements. Five more are inserted for 25
    // measurements, which makes 27.
    ASSERT_EQ(table->rows(), 1 + 25 + 1);
    ASSERT_EQ(table->columns(), 11);
    // Row 0 holds the headings, so measurement i is in row i.
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        const double range = RozstepProc(karta, i, opcje);
        EXPECT_EQ(CellText(*table, i, 0), QString::number(i));
        EXPECT_EQ(CellText(*table, i, 1), karta.Punkt(i).uwagi);
        EXPECT_EQ(CellText(*table, i, 2), QStringLiteral("P%1").arg(i));
        // Cells show one decimal and a comma: measurement 1 has 0.1 / 10.05 * 100 = 0.995, printed
        // as 1,0.
        EXPECT_EQ(CellText(*table, i, 6),
                  QString::number(range, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    // The first data row and the five inserted ones are one cell in the last two columns.
    EXPECT_EQ(table->cellAt(1, 9).rowSpan(), 6);
    EXPECT_EQ(table->cellAt(1, 10).rowSpan(), 6);
    EXPECT_EQ(CellText(*table, 1, 9),
              QStringLiteral("granica ostrzegawcza (powtarzalności) Go[%]"));
    EXPECT_EQ(CellText(*table, 1, 8), FormatFixed(2, 1, karta.Rproc, QLatin1Char(',')).trimmed());
    // Row 7 is the first one below the merged rows 1 to 6. The factor is about 2.507, so an Rproc
    // of 10 would print 25,1.
    EXPECT_EQ(CellText(*table, 7, 9),
              QString::number(2 * std::sqrt(2.0) / 1.128 * karta.Rproc, 'f', 1)
                  .replace(QLatin1Char('.'), QLatin1Char(',')));
}

TEST_F(RCard, FewerMeasurementsLeaveTheLastTemplateRowsEmpty) {
    makeCard(12);
    fill(BuiltInRCardTemplate());
    QTextTable* table = FirstTable(document);
    ASSERT_NE(table, nullptr);
    // The table does not shrink: 12 measurements fill rows 1 to 12, and the remaining measurement
    // rows stay in place, blank.
    ASSERT_EQ(table->rows(), 22);
    EXPECT_EQ(CellText(*table, 12, 0), QStringLiteral("12"));
    EXPECT_EQ(CellText(*table, 13, 0), QString());
    EXPECT_EQ(CellText(*table, 20, 3), QString());
}

TEST_F(RCard, UnknownAndSelfNamingValuesAreWrittenOnce) {
    makeCard(2);
    // The value contains its own field name. Scanning inserted text again would replace {symbol}
    // with itself without end, so the braces must survive as plain text.
    karta.symbol = QStringLiteral("{symbol} {metodyka}");
    // Escaped braces are literal characters in RTF, while bare ones delimit groups. The x touching
    // {n} becomes part of the name, so the known field n turns into the unknown nx.
    fill(QByteArray("{\\rtf1\\ansi \\{Metodyka\\} \\{symbol\\} \\{n\\}x\\par \\{firma\\}\\par}"));
    EXPECT_EQ(document.toPlainText(),
              QStringLiteral("błąd,nieznane pole:<Metodyka> {symbol} {metodyka} "
                             "błąd,nieznane pole:<nx>\nLaboratorium\nul. Polna 1"));
}

TEST_F(RCard, TemplateWithoutTableGetsItsFieldsOnly) {
    makeCard(3);
    fill(QByteArray("{\\rtf1\\ansi \\{n\\} pomiary \\{#x1\\}\\par}"));
    // With no table to expand, the row field {#x1} stays as it was written, while {n} is still
    // replaced.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("3 pomiary {#x1}"));
}

} // namespace

namespace {

TEST(RCardTemplateFile, EditingMakesTheUsersCopyOnceAndOpensIt) {
    QTemporaryDir folder;
    lomira::test::ScriptedPrompt prompt;
    QList<QUrl> opened;
    // Records the address instead of starting a program, and reports success.
    const auto opener = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    const QString path = folder.filePath(kRCardTemplateFile);
    ASSERT_TRUE(EditRCardTemplate(folder.path(), prompt, opener));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), BuiltInRCardTemplate());
    // A QFile that is still open cannot be opened again, so it is closed before each change of
    // mode.
    file.close();
    // The user's edits are never overwritten.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\\rtf1 moje}");
    file.close();
    ASSERT_TRUE(EditRCardTemplate(folder.path(), prompt, opener));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\\rtf1 moje}"));
    // Both calls open the same path, whether the file was just created or already there.
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(RCardTemplateFile, AFolderThatCannotBeWrittenIsTold) {
    lomira::test::ScriptedPrompt prompt;
    // The opener would succeed, so the false result must come from creating the file.
    EXPECT_FALSE(EditRCardTemplate(QStringLiteral("/nonexistent/folder"), prompt,
                                   [](const QUrl&) { return true; }));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Błąd tworzenia pliku"));
}

} // namespace

namespace {

// Copies the text and RTF during the call, so the list sizes also tell how many documents were
// shown.
class RecordingViewer : public ReportViewer {
public:
    void ShowReportDocument(QTextDocument& document, const QByteArray& rtf) override {
        texts << document.toPlainText();
        EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
        rtfs << rtf;
    }
    QStringList texts;
    QList<QByteArray> rtfs;
};

class RCardCommand : public RCard {
protected:
    bool show() {
        CardCommandContext command{script, viewer, prompt, {}};
        // The context is built anew in each call, so a test can change metoda between two calls.
        // These options are separate from the fixture's opcje, which makeCard uses.
        command.settings.opcje.metodaGranicRozstepu = metoda;
        return ShowRCardDocument(karta, command, folder.path(), settings);
    }
    ReportScript script;
    RecordingViewer viewer;
    lomira::test::ScriptedPrompt prompt;
    QTemporaryDir folder;
    int metoda = 1;
};

TEST_F(RCardCommand, ShowsTheFilledBuiltInTemplate) {
    makeCard(4);
    ASSERT_TRUE(show());
    ASSERT_EQ(viewer.texts.size(), 1);
    EXPECT_TRUE(viewer.texts[0].startsWith(QStringLiteral("Laboratorium\nul. Polna 1\nKARTA r %")));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(RCardCommand, TheTwentyFivePointCardCarriesItsChartAfterTheTable) {
    makeCard(25);
    ASSERT_TRUE(show());
    ASSERT_EQ(viewer.rtfs.size(), 1);
    const QByteArray& rtf = viewer.rtfs[0];
    const qsizetype picture = rtf.indexOf("{\\pict\\pngblip");
    ASSERT_GE(picture, 0);
    // Searching on from just after the first picture must find nothing, so the chart is there
    // once.
    EXPECT_EQ(rtf.indexOf("{\\pict", picture + 1), -1);
    // The last \row ends the table, so a picture beyond it stands below the table.
    EXPECT_GT(picture, rtf.lastIndexOf("\\row"));
    EXPECT_TRUE(rtf.contains("\\picwgoal10500\\pichgoal4100"));
    const QString text = viewer.texts[0];
    // Qt keeps an image in the text as one object replacement character.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("{wykres}")));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(RCardCommand, TheUsersTemplateComesFirst) {
    makeCard(4);
    QFile file(folder.filePath(kRCardTemplateFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi Pomiary: \\{n\\}\\par}");
    file.close();
    ASSERT_TRUE(show());
    // The exact match also shows that nothing of the built-in template is mixed in.
    EXPECT_EQ(viewer.texts, QStringList{QStringLiteral("Pomiary: 4")});
}

TEST_F(RCardCommand, RefusedCardsBuildNothing) {
    makeCard(4);
    metoda = 0;
    EXPECT_FALSE(show());
    karta.Setile_powt(3);
    // The first reason for refusal is taken away again, so the second message can come only from
    // the three repeats.
    metoda = 1;
    EXPECT_FALSE(show());
    EXPECT_EQ(prompt.messages(),
              QStringList({QStringLiteral("W programie jest włączona opcja obliczania granic "
                                          "rozstępu z odchylenia standardowego, a nie jako "
                                          "mnożnik Rśr"),
                           QStringLiteral("Liczba powtórzeń >2")}));
    EXPECT_TRUE(viewer.texts.isEmpty());
}

TEST_F(RCardCommand, PercentageRangesAreSwitchedOnOnlyWhenTheUserAgrees) {
    makeCard(4);
    karta.RozstepProcnaWykr = false;
    // The answer is queued before show asks. Refusing leaves the card unchanged and shows nothing;
    // agreeing sets the flag on the card itself.
    prompt.answer(false);
    EXPECT_FALSE(show());
    EXPECT_FALSE(karta.RozstepProcnaWykr);
    prompt.answer(true);
    EXPECT_TRUE(show());
    EXPECT_TRUE(karta.RozstepProcnaWykr);
    EXPECT_EQ(viewer.texts.size(), 1);
}

} // namespace
