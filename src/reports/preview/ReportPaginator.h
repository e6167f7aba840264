#pragma once

#include "base/Result.h"
#include "reports/preview/HeaderFooterSettings.h"
#include "reports/preview/PageFields.h"

#include <QPageLayout>
#include <QRectF>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace lomira {

class TMarginesyQX;

// Header and footer of the pages of one showing.
struct PageDecoration {
    const QTextDocument* header = nullptr; // nothing when null
    int headerPlacement = ppAllPages;
    const QTextDocument* footer = nullptr;
    int footerPlacement = ppAllPages;
    FieldContext fields;
};

// Cuts a report document into pages of the page layout and paints each page
// with its header, its slice of the body and its footer, on the preview, a
// printer or a PDF file alike. The header starts at the top margin and the
// footer ends at the bottom margin; the body takes what lies between them, the
// same on every page, so pages break at the same lines on every device.
// Coordinates are table units (1/96 inch) from the sheet's corner.
class ReportPaginator {
public:
    // The body is laid out for the page; it must outlive the paginator.
    ReportPaginator(QTextDocument& body, const QPageLayout& page, PageDecoration decoration);
    ~ReportPaginator();
    ReportPaginator(const ReportPaginator&) = delete;
    ReportPaginator& operator=(const ReportPaginator&) = delete;

    int pageCount() const;
    QSizeF sheetSize() const { return m_sheet.size(); }
    QRectF headerRect() const { return m_headerRect; }
    QRectF bodyRect() const { return m_bodyRect; }
    QRectF footerRect() const { return m_footerRect; }

    bool hasHeader(int page) const;
    bool hasFooter(int page) const;
    // The header or footer of a page (from 1) with its fields filled; null when
    // the page carries none.
    std::unique_ptr<QTextDocument> headerOf(int page) const;
    std::unique_ptr<QTextDocument> footerOf(int page) const;

    // Paints one page (from 1); the painter works in table units from the sheet's corner.
    void paintPage(QPainter& painter, int page) const;

    // Prints pages first..last (0 means the last page) on a device whose painting
    // origin is the sheet's corner: a PDF writer, or a printer in full-page mode.
    Status print(QPagedPaintDevice& device, int first = 1, int last = 0) const;

private:
    std::unique_ptr<QTextDocument> filled(const QTextDocument* source, int placement,
                                          int page) const;

    QTextDocument& m_body;
    QPageLayout m_page;
    PageDecoration m_decoration;
    QRectF m_sheet;
    QRectF m_headerRect;
    QRectF m_bodyRect;
    QRectF m_footerRect;
};

// The report page: the printer's paper and orientation with the page margins of
// the "Marginesy" set.
QPageLayout ReportPageLayout(const QPageSize& paper, QPageLayout::Orientation orientation,
                             const TMarginesyQX& margins);

} // namespace lomira
