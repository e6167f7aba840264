#pragma once

#include "app/cli/CardRequest.h"
#include "cards/NextCardDecision.h"

#include <QJsonObject>

namespace lomira::cli {

// The options of `karta` that compare the card with its previous card:
// --poprzednia PLIK2, --poprzednia-id N (with --baza) and --usrednianie razem|osobno.
QStringList PreviousCardOptions();
bool WantsPreviousCard(const CliArguments& args);

// Reads the previous card the options name, as a card of the request's type without the
// card's own normative values.
Status OpenPreviousCard(CardSource& previous, const CliArguments& args,
                        const CardRequest& request, CliContext& context);

// Reads the previous card (a values file of the same type, or study N of the same database)
// and compares the computed card with it. The t level is the request's, the F level the
// user's.
Result<PorownanieZPoprzednia> CompareWithPreviousCard(TLomiraV& card, const CliArguments& args,
                                                      const CardRequest& request,
                                                      CliContext& context);

// The tests, the decision and the normative values proposed for the next card, as text
// lines or as the JSON object of "poprzednia_karta".
QString PreviousCardText(const PorownanieZPoprzednia& p, QChar separator);
QJsonObject PreviousCardJson(const PorownanieZPoprzednia& p);

} // namespace lomira::cli
