// Any bytes in an old study file must be read into a study within the record's capacities or
// refused with a message that leaves the study cleared.
#include "FuzzInputFile.h"
#include "exchange/KwFile.h"
#include "model/StudyEnvironment.h"
#include "model/TLomiraV.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = WriteFuzzInput(QStringLiteral("badanie.KW"), data, size);
    if (path.isEmpty())
        return 0;
    if (!lomira::ReadKwSummary(path))
        __builtin_trap();
    lomira::StudyEnvironment environment;
    lomira::TLomiraV study(environment);
    const lomira::Status read = lomira::ReadKwFile(study, path);
    if (!read.ok() && (read.error().isEmpty() || study.ile() != 0))
        __builtin_trap();
    if (read.ok() && (study.ile() < 0 || study.ile() > lomira::kMaxPunktow || study.ilepowt() < 1 ||
                      study.ilepowt() > lomira::kMaxOdczytow))
        __builtin_trap();
    return 0;
}
