#pragma once

#include "app/cli/CliArguments.h"
#include "app/cli/CliCommand.h"
#include "app/cli/CliDatabase.h"
#include "base/Result.h"
#include "cards/CardOptions.h"
#include "model/TLomiraVD.h"

#include <memory>
#include <optional>
#include <utility>

namespace lomira::cli {

// What the options of a card command ask of the card beyond its values.
struct CardRequest {
    Ttyp_danych typ = cShewhart;
    QString typName;
    // No --typ for a stored card: the card's own type, known once it is read.
    bool typZBadania = false;
    TZakresy zakres = zDolny;
    OpcjeKart opcje;
    // Percentage or absolute ranges; a stored card keeps its own unless told.
    std::optional<bool> procentowy;
    std::optional<std::pair<double, double>> norm;
    std::optional<double> wzorzec;
    Tprawd_testu poziom = Tprawd_testu::p95;
    // A recovery file gives volumes and concentrations instead of the added amount.
    bool objetosci = false;
};

// The flags and the options with a value that choose and shape a card: --sygnal,
// --objetosci; --typ,
// --norm, --wzorzec, --zakres, --rozstep, --p, --baza and --id.
QStringList CardRequestFlags();
QStringList CardRequestOptions();

Result<CardRequest> ParseCardRequest(const CliArguments& args, CliContext& context);

// The card of a command: read from the one values file of the positional arguments, or the
// study --id of the database file --baza, with the request's normative values, reference
// value, range kind and t level applied.
class CardSource {
public:
    // A request of the card's own type gets the type of the stored card.
    Status open(const CliArguments& args, CardRequest& request, CliContext& context);
    TLomiraVD& card() { return m_database ? m_database->study() : *m_fileCard; }
    // Reads a stored card's compared cards whole; a card from a file has none.
    Status readComparedCards();

private:
    Status fromFile(const QString& path, const CardRequest& r, CliContext& context);
    Status fromDatabase(const QString& path, const QString& idText, CardRequest& r,
                        CliContext& context);

    StudyEnvironment m_env;
    std::unique_ptr<TLomiraVD> m_fileCard;
    std::unique_ptr<CliDatabase> m_database;
};

} // namespace lomira::cli
