// Any bytes given as the user's "r" card template must be read, filled with a card's
// fields, table rows and chart, laid out and saved as RTF that reads back with the same
// text, or be refused with a message; nothing else may happen.
#include "FuzzGuiApplication.h"
#include "reports/preview/RtfDocumentWriter.h"
#include "reports/preview/RtfReader.h"
#include "reports/templates/TemplateFields.h"

#include <QImage>
#include <QPageSize>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cstddef>
#include <cstdint>

namespace {

// The "r" card's markers, with more rows than the template holds.
lomira::TemplateContent cardContent(QTextDocument& document) {
    lomira::TemplateContent content;
    content.fieldValue = [](const QString& name) { return QStringLiteral("<%1>").arg(name); };
    content.table.markers = {QStringLiteral("{#lp}"),  QStringLiteral("#data}"),
                             QStringLiteral("{#kod}"), QStringLiteral("{#x1}"),
                             QStringLiteral("{#x2}"),  QStringLiteral("{#sr}"),
                             QStringLiteral("{#r}"),   QStringLiteral("{#sd}")};
    for (int row = 1; row <= 23; ++row) {
        QStringList values;
        for (int column = 0; column < content.table.markers.size(); ++column)
            values << QString::number(row * 10 + column);
        content.table.rows.push_back(values);
    }
    content.pictureField = QStringLiteral("{wykres}");
    content.placePicture = [&document](QTextCursor& at) {
        QImage chart(8, 4, QImage::Format_RGB32);
        chart.fill(Qt::blue);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wykres")), chart);
        QTextImageFormat picture;
        picture.setName(QStringLiteral("wykres"));
        picture.setWidth(400);
        picture.setHeight(160);
        at.insertImage(picture);
    };
    return content;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return StartFuzzGuiApplication(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    lomira::RtfReader reader;
    const lomira::Status read = reader.read(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), document);
    if (!read.ok()) {
        if (read.error().isEmpty())
            __builtin_trap();
        return 0;
    }
    lomira::FillTemplate(document, cardContent(document));
    document.setPageSize(QSizeF(595, 842));
    if (document.pageCount() < 1)
        __builtin_trap();
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QTextDocument saved;
    if (!lomira::RtfReader().read(lomira::WriteRtfDocument(document, page), saved).ok() ||
        saved.toPlainText() != document.toPlainText())
        __builtin_trap();
    return 0;
}
