/*
 * Carries the appearance of a chart to and from its settings file. Loading goes from LoadfromIni
 * through LoadfromIni_uni to readSettings, which offers the current value of a field as the
 * default; saving goes through writeSettings. Reading and writing spell out their keys separately,
 * so a key changed in one must be changed in the other. Series and extra lines are stored by
 * number, and only those the chart already holds are read, so they must be created before loading.
 */
#include "charts/BusyCursor.h"
#include "charts/TMyInifile.h"
#include "charts/TRGraph.h"

#include <QDir>

// The chart settings file of TRGraph: every appearance value under fixed
// sections and keys; a missing file or key keeps what the chart has.
namespace lomira {

namespace {

// Indexed like Axis, so the order has to follow TAxisSide; another order would exchange the
// settings of the axes in existing files.
const QString kAxisSections[4] = {
    QStringLiteral("LEFT_AXIS"),
    QStringLiteral("RIGHT_AXIS"),
    QStringLiteral("TOP_AXIS"),
    QStringLiteral("BOTTOM_AXIS"),
};

const QString kLine = QStringLiteral("LINE");
const QString kLabels = QStringLiteral("LABELS");

// Numbers start at 0 and follow the order of the series, so inserting one in front shifts the
// settings of those behind it.
QString serieSection(int n) {
    return QStringLiteral("SERIE_") + QString::number(n);
}

QString extraLineSection(int n) {
    return QStringLiteral("EXTRA_LINE_") + QString::number(n);
}

// A grid holds its pen in three separate fields. They are packed into a line first so that
// ReadLine starts from the current values, then copied back.
void readGridPen(const TMyInifile& ini, const QString& section, TChartGridRect& grid) {
    TLineProp pen{grid.color, grid.width, grid.style};
    ini.ReadLine(section, kLine, pen);
    grid.color = pen.color;
    grid.width = pen.width;
    grid.style = pen.style;
}

// Saves the pen alone; positions and spacings are worked out again by SetGrid.
bool writeGridPen(TMyInifile& ini, const QString& section, const TChartGridRect& grid) {
    return ini.WriteLine(section, kLine, TLineProp{grid.color, grid.width, grid.style});
}

// Margins that leave no plot between them (a hand-edited file) are not taken.
double marginOr(double value, double fallback) {
    // With both opposite margins below 50 their sum stays under 100, so 49 and 49 still leave 2
    // per cent for the plot. NaN fails the comparison and gives the fallback too.
    return value >= 0 && value < 50 ? value : fallback;
}

// Checked before the cast, so a stray number in the file cannot become an alignment that the
// switch in TextOutJ has no case for.
TAlignment alignmentOr(int value, TAlignment fallback) {
    return value >= taLeftJustify && value <= taCenter ? static_cast<TAlignment>(value) : fallback;
}

} // namespace

// The name stays in Inifname, so a later SavetoIni without a name writes to the same file.
void TRGraph::LoadfromIni(const QString& aIniFname) {
    if (!aIniFname.isEmpty())
        Inifname = aIniFname;
    LoadfromIni_uni(kAllIniRanges);
}

void TRGraph::LoadfromIni_uni(int range) {
    if (Inifname.isEmpty())
        return;
    const TMyInifile ini(Inifname);
    if (ini.exists())
        readSettings(ini, range);
}

bool TRGraph::SavetoIni(const QString& aIniFname) {
    // A name given here serves this one call; unlike loading, saving leaves Inifname as it was.
    const QString fileName = aIniFname.isEmpty() ? Inifname : aIniFname;
    if (fileName.isEmpty())
        return false;
    bool written = false;
    {
        // Locals are destroyed in reverse order, so the busy cursor outlives the ini object and is
        // gone before the result is returned.
        const BusyCursor busy;
        TMyInifile ini(fileName);
        written = writeSettings(ini);
    }
    return written;
}

void TRGraph::readSettings(const TMyInifile& ini, int range) {
    if (range & iAxis) {
        for (std::size_t side = 0; side < Axis.size(); ++side)
            ini.ReadAxis(kAxisSections[side], Axis[side]);
    }
    const QString margins = QStringLiteral("MARGINS");
    // The current margin is passed twice: as the default for a missing key and as the fallback for
    // a refused value. With 14 in the chart, a stored 60 leaves 14 and a stored 20 is taken.
    LeftMargC = marginOr(ini.readFloat(margins, QStringLiteral("LEFT"), LeftMargC), LeftMargC);
    TopMargC = marginOr(ini.readFloat(margins, QStringLiteral("TOP"), TopMargC), TopMargC);
    RightMargC = marginOr(ini.readFloat(margins, QStringLiteral("RIGHT"), RightMargC), RightMargC);
    BottomMargC =
        marginOr(ini.readFloat(margins, QStringLiteral("BOTTOM"), BottomMargC), BottomMargC);
    ini.ReadLine(QStringLiteral("PANEL_FRAME"), kLine, Border.Line);
    BackColor =
        ini.readInteger(QStringLiteral("PANEL"), QStringLiteral("BACKGROUND_COLOR"), BackColor);
    if (range & iGrid) {
        readGridPen(ini, QStringLiteral("GRID"), GridRect);
        readGridPen(ini, QStringLiteral("MINOR_GRID"), MinorGridRec);
    }
    if (range & iTitle) {
        const QString title = QStringLiteral("TITLE");
        ini.ReadFont(title, QStringLiteral("FIRST_LINE_FONT"), Title.firstlinefont);
        ini.ReadFont(title, QStringLiteral("NEXT_LINE_FONT"), Title.nextlinefont);
        Title.vertdist = ini.readFloat(title, QStringLiteral("DIST"), Title.vertdist);
        Title.align =
            alignmentOr(ini.readInteger(title, QStringLiteral("ALIGN"), Title.align), Title.align);
    }
    if (range & iSeries) {
        // The count comes from the chart, not from the file, so sections for further series are
        // ignored.
        for (int n = 0; n < Series.count(); ++n) {
            const QString section = serieSection(n);
            Tserie& serie = Series.Serie(n);
            TMarks& marks = serie.Marks;
            marks.visible = ini.readBool(section, QStringLiteral("MARKS_VISIBLE"), marks.visible);
            marks.transparent =
                ini.readBool(section, QStringLiteral("MARKS_TRANSPARENT"), marks.transparent);
            marks.backgcolor =
                ini.readInteger(section, QStringLiteral("MARKS_COLOR"), marks.backgcolor);
            ini.ReadLine(section, QStringLiteral("MARKS_LINE"), marks.Line);
            marks.width = ini.readFloat(section, QStringLiteral("MARKS_WIDTH"), marks.width);
            // Kept as an integer until the range is checked, so an unknown number leaves the
            // current shape. The test relies on znKolo and znX being the lowest and highest
            // shapes.
            const int shape = ini.readInteger(section, QStringLiteral("MARKS_SHAPE"), marks.shape);
            if (shape >= znKolo && shape <= znX)
                marks.shape = static_cast<TMarkShape>(shape);
            ini.ReadLabels(section, kLabels, marks.labels);
            ini.ReadLine(section, QStringLiteral("SERIES_LINE"), serie.seriesline);
            serie.Linevisible =
                ini.readBool(section, QStringLiteral("SERIES_LINE_VISIBLE"), serie.Linevisible);
        }
    }
    const QString regr = QStringLiteral("REGR_INFO");
    ini.ReadFont(regr, QStringLiteral("FONT"), RegrInfo.font);
    RegrInfo.distX = ini.readFloat(regr, QStringLiteral("DISTX"), RegrInfo.distX);
    RegrInfo.distY = ini.readFloat(regr, QStringLiteral("DISTY"), RegrInfo.distY);
    if (range & iExtraLines) {
        for (int n = 0; n < Extralines.Count(); ++n) {
            const QString section = extraLineSection(n);
            TExtraLine& el = Extralines.ELine(n);
            el.align =
                alignmentOr(ini.readInteger(section, QStringLiteral("ALIGN"), el.align), el.align);
            ini.ReadLine(section, kLine, el.Line);
            el.visible = ini.readBool(section, QStringLiteral("VISIBLE"), el.visible);
            el.TitleDist = ini.readFloat(section, QStringLiteral("TITLE_DIST"), el.TitleDist);
            ini.ReadFont(section, QStringLiteral("FONT"), el.font);
            // The two positions are compared one by one, so nothing depends on their numeric
            // order.
            const int pos = ini.readInteger(section, QStringLiteral("LABEL_POS"), el.labelpos);
            if (pos == lpTop || pos == lpBottom)
                el.labelpos = static_cast<TLabelPosition>(pos);
            ini.ReadLabels(section, kLabels, el.Labels);
        }
    }
}

// Every write hangs on the ones before it through ok: after the first failure nothing more is
// written and the result stays false.
bool TRGraph::writeSettings(TMyInifile& ini) {
    bool ok = true;
    for (std::size_t side = 0; side < Axis.size(); ++side)
        ok = ok && ini.WriteAxis(kAxisSections[side], Axis[side]);
    const QString margins = QStringLiteral("MARGINS");
    ok = ok && ini.writeFloat(margins, QStringLiteral("LEFT"), LeftMargC) &&
         ini.writeFloat(margins, QStringLiteral("TOP"), TopMargC) &&
         ini.writeFloat(margins, QStringLiteral("RIGHT"), RightMargC) &&
         ini.writeFloat(margins, QStringLiteral("BOTTOM"), BottomMargC) &&
         ini.WriteLine(QStringLiteral("PANEL_FRAME"), kLine, Border.Line) &&
         ini.writeInteger(QStringLiteral("PANEL"), QStringLiteral("BACKGROUND_COLOR"), BackColor) &&
         writeGridPen(ini, QStringLiteral("GRID"), GridRect) &&
         writeGridPen(ini, QStringLiteral("MINOR_GRID"), MinorGridRec);
    const QString title = QStringLiteral("TITLE");
    ok = ok && ini.WriteFont(title, QStringLiteral("FIRST_LINE_FONT"), Title.firstlinefont) &&
         ini.WriteFont(title, QStringLiteral("NEXT_LINE_FONT"), Title.nextlinefont) &&
         ini.writeFloat(title, QStringLiteral("DIST"), Title.vertdist) &&
         ini.writeInteger(title, QStringLiteral("ALIGN"), Title.align);
    // Because the loop ends once ok is false, the body can assign ok directly without hiding an
    // earlier failure.
    for (int n = 0; ok && n < Series.count(); ++n) {
        const QString section = serieSection(n);
        const Tserie& serie = Series.Serie(n);
        const TMarks& marks = serie.Marks;
        ok = ini.writeBool(section, QStringLiteral("MARKS_VISIBLE"), marks.visible) &&
             ini.writeBool(section, QStringLiteral("MARKS_TRANSPARENT"), marks.transparent) &&
             ini.writeInteger(section, QStringLiteral("MARKS_COLOR"), marks.backgcolor) &&
             ini.WriteLine(section, QStringLiteral("MARKS_LINE"), marks.Line) &&
             ini.writeFloat(section, QStringLiteral("MARKS_WIDTH"), marks.width) &&
             ini.writeInteger(section, QStringLiteral("MARKS_SHAPE"), marks.shape) &&
             ini.WriteLabels(section, kLabels, marks.labels) &&
             ini.WriteLine(section, QStringLiteral("SERIES_LINE"), serie.seriesline) &&
             ini.writeBool(section, QStringLiteral("SERIES_LINE_VISIBLE"), serie.Linevisible);
    }
    const QString regr = QStringLiteral("REGR_INFO");
    ok = ok && ini.WriteFont(regr, QStringLiteral("FONT"), RegrInfo.font) &&
         ini.writeFloat(regr, QStringLiteral("DISTX"), RegrInfo.distX) &&
         ini.writeFloat(regr, QStringLiteral("DISTY"), RegrInfo.distY);
    // Same scheme as for the series: a chart without extra lines writes no section and keeps ok as
    // it was.
    for (int n = 0; ok && n < Extralines.Count(); ++n) {
        const QString section = extraLineSection(n);
        const TExtraLine& el = Extralines.ELine(n);
        ok = ini.writeInteger(section, QStringLiteral("ALIGN"), el.align) &&
             ini.WriteLine(section, kLine, el.Line) &&
             ini.writeBool(section, QStringLiteral("VISIBLE"), el.visible) &&
             ini.writeFloat(section, QStringLiteral("TITLE_DIST"), el.TitleDist) &&
             ini.WriteFont(section, QStringLiteral("FONT"), el.font) &&
             ini.writeInteger(section, QStringLiteral("LABEL_POS"), el.labelpos) &&
             ini.WriteLabels(section, kLabels, el.Labels);
    }
    return ok && ini.writeBool(QStringLiteral("AUTOSIZE"), QStringLiteral("ENABLED"), AutoSize);
}

} // namespace lomira
