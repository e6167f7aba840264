// Any bytes given to the XML reader and the document tree must be read or refused with
// a message; nothing else may happen.
#include "exchange/XXmlDom.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lomira::TXmlDDocument document;
    const lomira::Status loaded = document.LoadXML(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!loaded.ok() && loaded.error().isEmpty())
        __builtin_trap();
    return 0;
}
