// Any bytes read as an exchange file into a study in memory: the file is refused with a
// message or gives a study within the record's capacities.
#include "exchange/StudyXmlReader.h"
#include "exchange/XXmlDom.h"
#include "model/TLomiraV.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lomira::TXmlDDocument document;
    if (!document
             .LoadXML(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))
             .ok())
        return 0;
    (void)lomira::Sprawdz_XML(document, QStringLiteral("fuzz.xml"));
    lomira::StudyEnvironment environment;
    lomira::TLomiraV study(environment);
    QStringList analysts;
    const lomira::Status read = lomira::Odczyt_XML(document, study, analysts);
    if (!read.ok() && read.error().isEmpty())
        __builtin_trap();
    if (read.ok() && (study.ile() < 1 || study.ile() > lomira::kMaxPunktow || study.ilepowt() < 1 ||
                      study.ilepowt() > lomira::kMaxOdczytow || analysts.size() != study.ile()))
        __builtin_trap();
    return 0;
}
