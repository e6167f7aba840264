#include "reports/preview/ReportLayoutResolution.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>

namespace lomira {

namespace {

const char* const kHolderName = "lomira-layout-resolution";

// Owned by the document, so the layout never measures on a freed device.
class LayoutDevice : public QObject {
public:
    explicit LayoutDevice(QTextDocument& document)
        : QObject(&document)
        , m_image(1, 1, QImage::Format_RGB32) {
        setObjectName(QString::fromLatin1(kHolderName));
        // 3780 dots per metre read back as 96 dots per inch.
        m_image.setDotsPerMeterX(3780);
        m_image.setDotsPerMeterY(3780);
    }
    QImage& device() { return m_image; }

private:
    QImage m_image;
};

} // namespace

void UseReportLayoutResolution(QTextDocument& document) {
    document.setDocumentMargin(0);
    if (document.findChild<QObject*>(QString::fromLatin1(kHolderName), Qt::FindDirectChildrenOnly))
        return;
    auto* holder = new LayoutDevice(document);
    document.documentLayout()->setPaintDevice(&holder->device());
}

} // namespace lomira
