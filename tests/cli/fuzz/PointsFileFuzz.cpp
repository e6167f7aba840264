// Any text given to lomira-cli as a points or values file must fill a study within the
// record's capacities or be refused with a message; nothing else may happen. The first
// byte chooses the file's kind: a calibration curve, a card of each type, a recovery
// study by concentrations or by volumes.
#include "app/cli/CardValuesFile.h"
#include "app/cli/CurvePointsFile.h"
#include "app/cli/NumberListReader.h"
#include "app/cli/RecoveryPointsFile.h"
#include "model/StudyEnvironment.h"
#include "model/TLomiraV.h"

#include <cstddef>
#include <cstdint>

namespace {

lomira::Status readAs(int kind, QTextStream& in, lomira::TLomiraV& study) {
    using namespace lomira;
    if (kind == 0) {
        QString ignored;
        QTextStream out(&ignored);
        cli::CliContext context{in, out, out, {}, QLatin1Char(',')};
        return cli::ReadCurvePoints(study, QStringLiteral("-"), context);
    }
    if (kind >= cShewhart && kind <= cKartaProbPowtorz) {
        const auto rows = cli::ReadNumberRows(in);
        if (!rows)
            return Status::failure(rows.error());
        return cli::FillCardFromRows(study, static_cast<Ttyp_danych>(kind), *rows);
    }
    return cli::ReadRecoveryPoints(study, in, kind == cKartaOdzysku + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    QTextStream in(&text);
    lomira::StudyEnvironment environment;
    lomira::TLomiraV study(environment);
    const lomira::Status read = readAs(data[0] % 8, in, study);
    if (!read.ok() && read.error().isEmpty())
        __builtin_trap();
    if (read.ok() && (study.ile() < 0 || study.ile() > lomira::kMaxPunktow || study.ilepowt() < 1 ||
                      study.ilepowt() > lomira::kMaxOdczytow))
        __builtin_trap();
    return 0;
}
