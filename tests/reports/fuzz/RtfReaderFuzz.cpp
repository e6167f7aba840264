// Any bytes given as a user's template or a stored header or footer must be read into
// documents that can be laid out, or refused with a message; nothing else may happen.
#include "FuzzGuiApplication.h"
#include "reports/preview/RtfReader.h"

#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    return StartFuzzGuiApplication(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument body;
    QTextDocument header;
    QTextDocument footer;
    lomira::RtfReader reader;
    const lomira::Status read =
        reader.read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                    body, &header, &footer);
    if (!read.ok()) {
        if (read.error().isEmpty())
            __builtin_trap();
        return 0;
    }
    // The preview lays every document out on its page.
    for (QTextDocument* document : {&body, &header, &footer}) {
        document->setPageSize(QSizeF(595, 842));
        if (document->pageCount() < 1)
            __builtin_trap();
    }
    return 0;
}
