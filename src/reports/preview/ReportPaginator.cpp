/*
 * Splits a report body into pages and paints them with their headers and footers, in units of 1/96
 * inch. The constructor measures the header and footer, gives the body the rectangle that remains
 * and lays it out to that page size; the page count and the painting rest on this layout. For each
 * page a header or footer is cloned, filled with that page's values and painted, while the body is
 * painted as a slice of one tall document. Printing only scales the painter to the device and
 * steps through the pages.
 */
#include "reports/preview/ReportPaginator.h"

#include "charts/TMarginesyQX.h"
#include "reports/preview/ReportLayoutResolution.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace lomira {

namespace {

// Space between the header and the body and between the body and the footer.
constexpr double kGapInches = 0.1;

// 25.4 mm make 96 units, so the 210 mm width of A4 is about 793.7.
double units(double millimetres) {
    return millimetres * kLayoutUnitsPerInch / 25.4;
}

bool shownAnywhere(const QTextDocument* text, int placement) {
    return text != nullptr && placement != ppNone && placement != ppNamed;
}

// Measures a clone, so the caller's document keeps its own width and layout. Fields are not filled
// yet, so the height is that of the text as it stands.
double laidOutHeight(const QTextDocument& text, double width) {
    std::unique_ptr<QTextDocument> copy(text.clone());
    UseReportLayoutResolution(*copy);
    copy->setTextWidth(width);
    return copy->size().height();
}

// Moves the painter so that the slice's top left corner lands at the given point: a slice starting
// at 1800 painted at y 100 shifts by -1700. The clip is set after the shift and is therefore in
// document coordinates; it hides the neighbouring pages.
void paintDocument(QPainter& painter, QTextDocument& document, const QRectF& slice, QPointF at) {
    painter.save();
    painter.translate(at - slice.topLeft());
    painter.setClipRect(slice);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = slice;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

// Changes the body's layout and keeps a reference to it, so the body must outlive the paginator
// and must not be given another page size meanwhile.
ReportPaginator::ReportPaginator(QTextDocument& body, const QPageLayout& page,
                                 PageDecoration decoration)
    : m_body(body)
    , m_page(page)
    , m_decoration(std::move(decoration)) {
    // Millimetres, because points come rounded to whole numbers.
    const QRectF full = m_page.fullRect(QPageLayout::Millimeter);
    m_sheet = QRectF(0, 0, units(full.width()), units(full.height()));
    const QMarginsF margins = m_page.margins(QPageLayout::Millimeter);
    const QRectF inner = m_sheet.adjusted(units(margins.left()), units(margins.top()),
                                          -units(margins.right()), -units(margins.bottom()));
    const double gap = kGapInches * kLayoutUnitsPerInch;
    double top = inner.top();
    double bottom = inner.bottom();
    // The space is taken on every page even if the header shows on only some of them. The body
    // rectangle is thus the same throughout, which the slices in paintPage rely on.
    if (shownAnywhere(m_decoration.header, m_decoration.headerPlacement)) {
        const double height = laidOutHeight(*m_decoration.header, inner.width());
        m_headerRect = QRectF(inner.left(), inner.top(), inner.width(), height);
        top += height + gap;
    }
    if (shownAnywhere(m_decoration.footer, m_decoration.footerPlacement)) {
        const double height = laidOutHeight(*m_decoration.footer, inner.width());
        m_footerRect = QRectF(inner.left(), inner.bottom() - height, inner.width(), height);
        bottom -= height + gap;
    }
    // A header and footer taller than the page still leave the body a line.
    m_bodyRect = QRectF(inner.left(), top, inner.width(), std::max(bottom - top, 24.0));
    // Comes before the page size, so that the body breaks at 96 dots per inch. It also clears the
    // document margin, so that the text fills the whole body rectangle.
    UseReportLayoutResolution(m_body);
    m_body.setPageSize(m_bodyRect.size());
}

ReportPaginator::~ReportPaginator() = default;

int ReportPaginator::pageCount() const {
    // At least 1, so that print() has a valid range to clamp to and an empty report still gives a
    // page.
    return std::max(1, m_body.pageCount());
}

bool ReportPaginator::hasHeader(int page) const {
    return shownAnywhere(m_decoration.header, m_decoration.headerPlacement) &&
           PlacementShowsOnPage(m_decoration.headerPlacement, page, pageCount());
}

bool ReportPaginator::hasFooter(int page) const {
    return shownAnywhere(m_decoration.footer, m_decoration.footerPlacement) &&
           PlacementShowsOnPage(m_decoration.footerPlacement, page, pageCount());
}

// Returns null when this page carries no such text. Otherwise it works on a clone, because filling
// replaces the field texts and the source must stay ready for the next page.
std::unique_ptr<QTextDocument> ReportPaginator::filled(const QTextDocument* source, int placement,
                                                       int page) const {
    if (!shownAnywhere(source, placement) || !PlacementShowsOnPage(placement, page, pageCount()))
        return nullptr;
    std::unique_ptr<QTextDocument> copy(source->clone());
    UseReportLayoutResolution(*copy);
    // The same width as in the constructor's measurement, since the body, header and footer share
    // the inner width.
    copy->setTextWidth(m_bodyRect.width());
    const int count = pageCount();
    FillFields(*copy, [this, page, count](const QString& name) {
        return FieldValue(name, m_decoration.fields, page, count);
    });
    return copy;
}

std::unique_ptr<QTextDocument> ReportPaginator::headerOf(int page) const {
    return filled(m_decoration.header, m_decoration.headerPlacement, page);
}

std::unique_ptr<QTextDocument> ReportPaginator::footerOf(int page) const {
    return filled(m_decoration.footer, m_decoration.footerPlacement, page);
}

void ReportPaginator::paintPage(QPainter& painter, int page) const {
    if (const auto header = headerOf(page))
        paintDocument(painter, *header, QRectF(QPointF(), m_headerRect.size()),
                      m_headerRect.topLeft());
    // Pages lie below one another in the body's layout: with a body height of 900, page 3 is the
    // slice from 1800 to 2700.
    const QRectF slice(0, (page - 1) * m_bodyRect.height(), m_bodyRect.width(),
                       m_bodyRect.height());
    paintDocument(painter, m_body, slice, m_bodyRect.topLeft());
    if (const auto footer = footerOf(page))
        paintDocument(painter, *footer, QRectF(QPointF(), m_footerRect.size()),
                      m_footerRect.topLeft());
}

Status ReportPaginator::print(QPagedPaintDevice& device, int first, int last) const {
    const int count = pageCount();
    // With 5 pages, a range of 0 to 9 becomes 1 to 5, and 4 to 2 becomes page 4 alone. A last page
    // of 0 or less means up to the end. Clamping first before last keeps the bounds of the second
    // clamp in order.
    first = std::clamp(first, 1, count);
    last = last <= 0 ? count : std::clamp(last, first, count);
    // No device margins, because the rectangles are measured from the sheet's edge and already
    // include them; otherwise they would count twice.
    device.setPageLayout(QPageLayout(m_page.pageSize(), m_page.orientation(), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return Status::failure(QStringLiteral("Nie można rozpocząć wydruku raportu."));
    painter.scale(device.logicalDpiX() / kLayoutUnitsPerInch,
                  device.logicalDpiY() / kLayoutUnitsPerInch);
    for (int page = first; page <= last; ++page) {
        // begin() has already opened the first sheet, so a new page is asked for only from the
        // second one on.
        if (page > first && !device.newPage()) {
            painter.end();
            return Status::failure(QStringLiteral("Nie można rozpocząć nowej strony wydruku."));
        }
        paintPage(painter, page);
    }
    // Ending can fail as well, so its result decides whether the printout succeeded.
    if (!painter.end())
        return Status::failure(QStringLiteral("Nie można zakończyć wydruku raportu."));
    return success();
}

QPageLayout ReportPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation,
                             const TMarginesyQX& margins) {
    // The margins come in centimetres and the layout takes millimetres: 2.5 becomes 25.
    const auto mm = [](double cm) { return cm * 10.0; };
    QPageLayout layout(paper, orientation, QMarginsF(), QPageLayout::Millimeter);
    layout.setMargins(
        QMarginsF(mm(margins.FLewy), mm(margins.FGorny), mm(margins.FPrawy), mm(margins.FDolny)));
    return layout;
}

} // namespace lomira
