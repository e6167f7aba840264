/*
 * Checks how TformProp wraps words into lines of a given pixel width. Widths are measured with the
 * same font the wrapper uses, so expectations do not depend on the metrics of the installed font.
 */
#include "reports/script/TformProp.h"

#include "reports/script/ReportMetrics.h"

#include <gtest/gtest.h>

using namespace lomira;

namespace {

const ReportFont kFont{QStringLiteral("Arial"), 9, 0, clBlack};

int Width(const QString& text) {
    return ReportTextWidth(kFont, text);
}

QStringList Lines(const TformProp& wrap) {
    QStringList lines;
    // Lines are numbered from 1.
    for (int i = 1; i <= wrap.count(); ++i) {
        lines << wrap.GetLine(i);
    }
    return lines;
}

} // namespace

TEST(TformProp, WordsFillALineUntilTheNextOneWouldPassTheWidth) {
    // Room for two words and the one unit the second word's blank takes, not for a third.
    const QString mm = QStringLiteral("mm");
    TformProp wrap(2 * Width(mm) + 1, kFont);
    wrap.Add(QStringLiteral("   mm   mm mm "));
    EXPECT_EQ(Lines(wrap), (QStringList{QStringLiteral("mm mm"), mm}));
    // A later Add continues the unfinished last line instead of starting a new one.
    wrap.Add(mm);
    EXPECT_EQ(Lines(wrap), (QStringList{QStringLiteral("mm mm"), QStringLiteral("mm mm")}));
    wrap.AddStrings({mm, QString()});
    EXPECT_EQ(Lines(wrap), (QStringList{QStringLiteral("mm mm"), QStringLiteral("mm mm"), mm}));
}

TEST(TformProp, EmptyTextsAndLinesOutsideTheListGiveNothing) {
    TformProp wrap(100, kFont);
    wrap.Add(QStringLiteral("    "));
    EXPECT_EQ(wrap.count(), 0);
    // CountMin1 reports one line even for an empty text.
    EXPECT_EQ(wrap.CountMin1(), 1);
    wrap.Add(QStringLiteral("jeden"));
    for (const int nr : {0, 2, -1}) {
        EXPECT_EQ(wrap.GetLine(nr), QString()) << nr;
    }
    // Changing the width discards the wrapped text.
    wrap.SetWidth(50);
    EXPECT_EQ(wrap.count(), 0);
}

TEST(TformProp, HardBlanksKeepAWordWholeAndLongLinesAreCut) {
    TformProp wrap(1, kFont);
    // The dot above stands for a hard blank: it holds the word together and comes out as a blank.
    // Width 1 gives each word its own line.
    wrap.Add(QStringLiteral("10˙mg/l wynik"));
    EXPECT_EQ(Lines(wrap), (QStringList{QStringLiteral("10 mg/l"), QStringLiteral("wynik")}));
    wrap.SetParam(1, kFont);
    wrap.Add(QString(300, QLatin1Char('w')));
    // A word too wide is not split, but its line stops at 255 characters.
    EXPECT_EQ(wrap.GetLine(1), QString(255, QLatin1Char('w')));
}
