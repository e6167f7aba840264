/*
 * Writes two printable summaries: the studies of one substance as fixed-width text lines, and a
 * table of all substances with their methods. The first goes line by line through a ReportScript
 * and builds its columns by padding with spaces; the second fills a QTextDocument through a
 * RichTextWriter, whose table cells are addressed by column, then row, both from 1.
 */
#include "db/ui/SubstanceReports.h"

#include "model/StudyTypes.h"
#include "db/substances/TListaWskaznikow.h"
#include "reports/script/ProgramFonts.h"
#include "reports/script/ReportScript.h"
#include "reports/script/RichTextWriter.h"
#include "base/TextPadding.h"

#include <QTextDocument>
#include <QTextTable>

namespace lomira {

namespace {

// Shared by the heading and the study lines, so that their last bars fall in the same column.
constexpr int kTypeWidth = 40;
constexpr int kRuleWidth = 55;
const QString kDefaultMethodName = QStringLiteral("domyślna metoda");

// Half of the free space, rounded down, goes to the left and PadRight adds the rest. "Rodzaj
// karty" has 12 characters, so in a width of 40 it gets (40 - 12) / 2 = 14 spaces before it and 14
// after. Text longer than the width gets none on the left.
QString centred(const QString& text, int width) {
    const auto left = (width - text.size()) / 2;
    return PadRight(QString(left > 0 ? left : 0, QLatin1Char(' ')) + text, width);
}

// A type outside the list of names gives an empty text, so the study keeps its line with a blank
// kind.
QString typeName(int typ) {
    const QStringList& names = StudyTypeNames();
    return typ >= 0 && typ < names.size() ? names.at(typ) : QString();
}

} // namespace

void FillStudiesReport(ReportScript& script, const QString& nazwaDop,
                       const std::vector<StudyEntry>& studies, const ProgramFonts& fonts) {
    const QString rule(kRuleWidth, QLatin1Char('-'));
    script.Clear();
    script.SetReportFont(fonts.times, 12, fsBold);
    script.ReportCentredLine(QStringLiteral("Zestawienie badań ") + nazwaDop);
    script.ReportLine(QString());
    // The columns are aligned by counting characters, which needs a fixed-pitch font from here on.
    script.SetReportFont(fonts.courier, 9, 0);
    script.ReportLine(QStringLiteral("|   Data    |") +
                      centred(QStringLiteral("Rodzaj karty"), kTypeWidth) + QLatin1Char('|'));
    script.ReportLine(rule);
    for (const StudyEntry& study : studies) {
        // A ten-character date with its bars and space takes 13 characters, the same as the date
        // part of the heading.
        script.ReportLine(QLatin1Char('|') + study.data.toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" |") + PadRight(typeName(study.typ), kTypeWidth) +
                          QLatin1Char('|'));
    }
    script.ReportLine(rule);
}

void BuildZestawienie(const TListaWskaznikow& list, QTextDocument& document,
                      const ProgramFonts& fonts) {
    RichTextWriter writer(document);
    writer.NewRichDocument();
    writer.RichSetFont(ReportFont{QStringLiteral("Times New Roman"), 12, 0, clBlack});
    writer.RichWriteCentredLine(QStringLiteral("Zestawienie wskaźników"));
    writer.RichSetFont(ReportFont{fonts.arial, 9, 0, clBlack});
    writer.RichWriteLine(QString());
    // One row more than there are substances, for the headings.
    QTextTable* table = writer.RichAddTable(3, list.Count() + 1, taLeftJustify, 0.0, 0.0);
    writer.RichSetColumnWidths(*table, {1.3, 8.0, 8.0});
    writer.RichWriteCell(*table, 1, 1, QStringLiteral("Lp"), taLeftJustify);
    writer.RichWriteCell(*table, 2, 1, QStringLiteral("Nazwa wskaźnika"), taLeftJustify);
    writer.RichWriteCell(*table, 3, 1, QStringLiteral("Metodyki"), taLeftJustify);
    for (int nr = 0; nr < list.Count(); ++nr) {
        const TSubstan& substance = *list.Substancja(nr);
        QStringList methods;
        for (const Tmetoda& method : substance.metody) {
            // The default method is left out, so a substance having no other gets an empty cell.
            if (method.nazwa != kDefaultMethodName)
                methods << method.nazwa;
        }
        // Row 1 holds the headings, so the substance at nr 0 goes to row 2 and is numbered 1.
        const int row = nr + 2;
        writer.RichWriteCell(*table, 1, row, QString::number(nr + 1), taLeftJustify);
        writer.RichWriteCell(*table, 2, row, substance.nazwa, taLeftJustify);
        writer.RichWriteCell(*table, 3, row, methods.join(QLatin1Char('\r')), taLeftJustify);
    }
}

} // namespace lomira
