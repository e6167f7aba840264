#pragma once

#include "app/cli/CliCommand.h"
#include "base/Result.h"
#include "model/StudyNameLookup.h"

namespace lomira {
class TLomiraV;
}

namespace lomira::cli {

// The only method a study read from a points file knows: it says whether X is taken as
// log10 X.
class CommandLineMethod : public StudyNameLookup {
public:
    static constexpr int kId = 1;

    explicit CommandLineMethod(bool log)
        : m_log(log) {}
    std::optional<SubstanceNames> Substancja(int) const override { return std::nullopt; }
    std::optional<MethodNames> Metodyka(int id) const override;
    QString Osoba(int) const override { return {}; }

private:
    bool m_log;
};

// Fills the study with the calibration levels of the points file at `path` ("-" reads
// standard input) under the command-line method; the failure names the file or the line.
Status ReadCurvePoints(TLomiraV& study, const QString& path, CliContext& context);

} // namespace lomira::cli
