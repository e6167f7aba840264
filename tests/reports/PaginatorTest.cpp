/*
 * Covers the way from stored header and footer settings to finished pages. Placement rules decide
 * which pages carry a header or footer, words such as PAGE are marked as fields in a text document
 * and later filled for a given page, and the paginator combines both with the body to place three
 * areas on the sheet. Time and locale are fixed, so dates and page texts can be compared exactly.
 * The layout tests work in pixels at 96 to the inch.
 */
#include "base/IniFile.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/preview/PageFields.h"
#include "reports/preview/ReportPaginator.h"

#include <QPageSize>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace lomira;

namespace {

// Which of the pages of a report carry a text with the placement, as a string
// of page numbers.
QString pagesWith(int placement, int pageCount) {
    // Page numbers are joined without a separator, which stays readable up to nine pages.
    QString pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (PlacementShowsOnPage(placement, page, pageCount))
            pages += QString::number(page);
    }
    return pages;
}

// Four pages separate the rules from one another; a single page is both first and last, so "not
// first" and "not last" then select nothing.
struct PlacementCase {
    const char* name;
    int placement;
    const char* ofFour;
    const char* ofOne;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, ChoosesThePages) {
    EXPECT_EQ(pagesWith(GetParam().placement, 4), QString::fromLatin1(GetParam().ofFour));
    EXPECT_EQ(pagesWith(GetParam().placement, 1), QString::fromLatin1(GetParam().ofOne));
}

INSTANTIATE_TEST_SUITE_P(
    EveryValue, Placement,
    testing::Values(
        PlacementCase{"All", ppAllPages, "1234", "1"}, PlacementCase{"Odd", ppOddPages, "13", "1"},
        PlacementCase{"Even", ppEvenPages, "24", ""}, PlacementCase{"First", ppFirstPage, "1", "1"},
        PlacementCase{"Last", ppLastPage, "4", "1"},
        PlacementCase{"NotFirstAndLast", ppNotFirstAndLast, "23", ""},
        PlacementCase{"NotLast", ppNotLast, "123", ""}, PlacementCase{"Named", ppNamed, "", ""},
        PlacementCase{"None", ppNone, "", ""}, PlacementCase{"NotFirst", ppNotFirst, "234", ""}),
    [](const testing::TestParamInfo<PlacementCase>& row) { return row.param.name; });

TEST(HeaderFooterSettings, ReadsWhatWasWrittenAndRefusesUnknownPlacements) {
    QTemporaryDir folder;
    IniFile settings(folder.filePath(QStringLiteral("lomira_cs.ini")));
    // Nothing has been written yet, so reading has to give the defaults.
    EXPECT_EQ(ReadHeaderFooterSettings(settings), THeaderFooterSettings{});
    THeaderFooterSettings values;
    values.headerPlacement = ppNotFirst;
    values.footerPlacement = ppNone;
    values.numeruj1st = true;
    ASSERT_TRUE(WriteHeaderFooterSettings(settings, values));
    // Read directly from the file to check the stored section and key, not just that reading and
    // writing agree with each other.
    EXPECT_EQ(settings.readInteger(QStringLiteral("nagłówek"), QStringLiteral("lokalizacja"), -1),
              ppNotFirst);
    EXPECT_EQ(ReadHeaderFooterSettings(settings), values);
    // The capitals reach the entry written before, so names are matched without regard to case. 12
    // is no known placement and reads back as all pages, not as the ppNone stored earlier.
    settings.writeInteger(QStringLiteral("STOPKA"), QStringLiteral("LOKALIZACJA"), 12);
    EXPECT_EQ(ReadHeaderFooterSettings(settings).footerPlacement, ppAllPages);
}

TEST(HeaderFooterSettings, DocumentsLieBesideTheSettingsFile) {
    EXPECT_EQ(HeaderFilePath(QStringLiteral("/home/u/.config/lomira_cs.ini")),
              QStringLiteral("/home/u/.config/lomira_cs.header.rtf"));
    // Only the last extension is replaced, so the ".r" in the middle of the name stays.
    EXPECT_EQ(FooterFilePath(QStringLiteral("/tmp/karta.r.ini")),
              QStringLiteral("/tmp/karta.r.footer.rtf"));
}

FieldContext fixedContext() {
    FieldContext context;
    // The seconds are there to show that the CZAS field leaves them out.
    context.now = QDateTime(QDate(2024, 3, 7), QTime(9, 5, 41));
    context.locale = QLocale(QLocale::Polish, QLocale::Poland);
    return context;
}

TEST(FieldValue, FillsEveryKnownField) {
    FieldContext context = fixedContext();
    context.firstPageNumber = 5;
    EXPECT_EQ(FieldValue(QStringLiteral("PAGE"), context, 1, 3), QStringLiteral("5"));
    // The printed number is the first page number plus the pages before it: 5 + 2 = 7. NUMPAGES
    // stays at the real count of 3.
    EXPECT_EQ(FieldValue(QStringLiteral("PAGE"), context, 3, 3), QStringLiteral("7"));
    EXPECT_EQ(FieldValue(QStringLiteral("NUMPAGES"), context, 1, 3), QStringLiteral("3"));
    EXPECT_EQ(FieldValue(QStringLiteral("DATA"), context, 1, 3), QStringLiteral("7.03.2024"));
    EXPECT_EQ(FieldValue(QStringLiteral("CZAS"), context, 1, 3), QStringLiteral("09:05"));
    // Without a handler a known field with no value gives an empty text, while an unknown name
    // gives no value at all. Callers can tell the two apart.
    EXPECT_EQ(FieldValue(QStringLiteral("PLIK"), context, 1, 3), QString());
    EXPECT_EQ(FieldValue(QStringLiteral("NAZWA"), context, 1, 3), std::nullopt);
    context.onGetField = [](const QString& name) {
        return name == u"ZAKŁAD" ? QStringLiteral("Laboratorium") : QString();
    };
    EXPECT_EQ(FieldValue(QStringLiteral("ZAKŁAD"), context, 1, 3), QStringLiteral("Laboratorium"));
    // The handler is asked about PLIK too, and its empty answer becomes a single blank.
    EXPECT_EQ(FieldValue(QStringLiteral("PLIK"), context, 1, 3), QStringLiteral(" "));
}

TEST(PageFields, WholeWordsBecomeFieldsAndAreFilled) {
    // PAGES and PAGE1 contain the word PAGE but are longer words, so they must remain ordinary
    // text.
    QTextDocument document(QStringLiteral("Strona PAGE z NUMPAGES; PAGES i PAGE1 zostają"));
    MarkPageWords(document);
    EXPECT_EQ(FieldNames(document), (QStringList{"PAGE", "NUMPAGES"}));
    FillFields(document, [](const QString& name) -> std::optional<QString> {
        return name == u"PAGE" ? QStringLiteral("12") : QStringLiteral("140");
    });
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Strona 12 z 140; PAGES i PAGE1 zostają"));
    // Still fields: a page of its own is filled from the same document again.
    EXPECT_EQ(FieldNames(document), (QStringList{"PAGE", "NUMPAGES"}));
}

TEST(PageFields, InsertedFieldKeepsTheTextAfterItPlain) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Data: "));
    InsertField(cursor, QStringLiteral("DATA"));
    // Inserted with the same cursor right after the field. If the field's format carried over,
    // filling would replace this text together with the field.
    cursor.insertText(QStringLiteral(" koniec"));
    FillFields(document, [](const QString&) { return QStringLiteral("1.01.2024"); });
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Data: 1.01.2024 koniec"));
    EXPECT_EQ(FieldNames(document), QStringList{"DATA"});
}

// The documents belong to the fixture, and a decoration only receives their addresses. They must
// live as long as it is used.
class Pagination : public testing::Test {
protected:
    Pagination() {
        QTextCursor cursor(&body);
        for (int line = 1; line <= 150; ++line) {
            // A document starts with one empty block, so the first line goes into that one instead
            // of leaving a blank line on top.
            if (line > 1)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("Wiersz %1").arg(line));
        }
        header.setPlainText(QStringLiteral("Strona PAGE z NUMPAGES"));
        // Has to follow setPlainText, since it marks words already in the document.
        MarkPageWords(header);
        footer.setPlainText(QStringLiteral("Stopka"));
    }
    QTextDocument body;
    QTextDocument header;
    QTextDocument footer;
    const QPageLayout page{QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(13, 15, 10, 10), QPageLayout::Millimeter};
};

TEST_F(Pagination, LongReportRunsOverSeveralPagesWithNumberedHeaders) {
    PageDecoration decoration{&header, ppAllPages, &footer, ppLastPage, fixedContext()};
    decoration.fields.firstPageNumber = 5;
    const ReportPaginator pages(body, page, decoration);
    const int count = pages.pageCount();
    // The exact count depends on the font, so the test asks only for enough pages to have a first,
    // a middle and a last one.
    ASSERT_GE(count, 3);
    // The page number starts at 5, but the total is still the real number of pages.
    EXPECT_EQ(pages.headerOf(1)->toPlainText(), QStringLiteral("Strona 5 z %1").arg(count));
    EXPECT_EQ(pages.headerOf(2)->toPlainText(), QStringLiteral("Strona 6 z %1").arg(count));
    EXPECT_EQ(pages.footerOf(1), nullptr);
    EXPECT_EQ(pages.footerOf(count)->toPlainText(), QStringLiteral("Stopka"));
    // Header at the top margin, footer ending at the bottom margin, body between.
    EXPECT_NEAR(pages.headerRect().top(), 15 / 25.4 * 96, 0.01);
    // A4 is 297 mm high. Less the 10 mm margin, and with 25.4 mm to the inch, this gives about
    // 1084.7 pixels.
    EXPECT_NEAR(pages.footerRect().bottom(), (297 - 10) / 25.4 * 96, 0.01);
    EXPECT_GT(pages.bodyRect().top(), pages.headerRect().bottom());
    EXPECT_LT(pages.bodyRect().bottom(), pages.footerRect().top());
}

TEST_F(Pagination, WithoutHeaderAndFooterTheBodyFillsTheMargins) {
    // Two separate ways to go without: the header exists but is placed nowhere, the footer is
    // placed everywhere but has no document. The body then takes over the space of both.
    PageDecoration decoration{&header, ppNone, nullptr, ppAllPages, fixedContext()};
    const ReportPaginator pages(body, page, decoration);
    EXPECT_FALSE(pages.hasHeader(1));
    EXPECT_FALSE(pages.hasFooter(1));
    EXPECT_NEAR(pages.bodyRect().top(), 15 / 25.4 * 96, 0.01);
    EXPECT_NEAR(pages.bodyRect().bottom(), (297 - 10) / 25.4 * 96, 0.01);
}

TEST_F(Pagination, AnEmptyReportHasOnePage) {
    // A document without text still has to give a sheet to show or print, even with a default
    // decoration.
    QTextDocument empty;
    const ReportPaginator pages(empty, page, PageDecoration{});
    EXPECT_EQ(pages.pageCount(), 1);
}

} // namespace
