// Any text given to lomira-cli as a points or values file must fill a study within the
// record's capacities or be refused with a message, and the study read must then be
// computed, as lomira-cli does next, without harm. The first byte chooses the file's kind
// (a calibration curve, a card of each type, a recovery study by concentrations or by
// volumes) and the curve's formula.
#include "app/cli/CardValuesFile.h"
#include "app/cli/CurvePointsFile.h"
#include "app/cli/NumberListReader.h"
#include "app/cli/RecoveryPointsFile.h"
#include "cards/CardComputation.h"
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
    const int kind = data[0] % 8;
    const lomira::Status read = readAs(kind, in, study);
    if (!read.ok()) {
        if (read.error().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (study.ile() < 0 || study.ile() > lomira::kMaxPunktow || study.ilepowt() < 1 ||
        study.ilepowt() > lomira::kMaxOdczytow)
        __builtin_trap();
    if (kind == 0)
        (void)study.Obliczenie_krzywej(static_cast<lomira::TWariantWzoru>((data[0] >> 3) % 7));
    else
        (void)lomira::Obliczenie_karty(study, lomira::OpcjeKart{});
    return 0;
}
