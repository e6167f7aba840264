#pragma once

#include "calc/ConfidenceBand.h"
#include "calc/CorrelationComparison.h"
#include "calc/LinearityTest.h"
#include "calc/RegressionStatistics.h"

#include <QJsonObject>
#include <vector>

namespace lomira::cli {

// The numbers of the documents of `raport --json`. A value that cannot be
// computed is null.

// Every row of the statistics table under its symbol: {"wartosc", "tekst"} and,
// for the t tests, "t_kr" and the verdict "istotny".
QJsonObject StatisticsJson(const std::vector<StatisticsRow>& rows);
// "wzory": each formula's r or error; "najlepszy": the best formula.
QJsonObject CorrelationJson(const CorrelationComparison& comparison);
// "funkcje": {wzor, sd, wariancja, f_kryt, pg}; "liniowa"; "najlepszy": the best
// non-linear formula.
QJsonObject LinearityJson(const LinearityTest& test);
// "wiersze": each input with its computed value and both intervals, or its error.
QJsonObject BandJson(const std::vector<BandRow>& rows);

} // namespace lomira::cli
