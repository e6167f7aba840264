/*
 * Converts the results of the four curve documents into JSON objects, without calculating anything
 * itself. Each function takes a finished result and builds a new object from it, using null or an
 * error text where a value is absent. Formulas are written as their enum numbers.
 */
#include "app/cli/RaportJson.h"

#include <QJsonArray>

namespace lomira::cli {

namespace {

// An absent value becomes an explicit null, so the key stays in the object and readers can count
// on finding it.
QJsonValue Number(const std::optional<double>& v) {
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject StatisticsJson(const std::vector<StatisticsRow>& rows) {
    QJsonObject json;
    for (const StatisticsRow& row : rows) {
        QJsonObject entry{{QStringLiteral("wartosc"), Number(row.wartosc)},
                          {QStringLiteral("tekst"), row.tekst}};
        // Tests whether a verdict exists, not whether it is true: a test that came out not
        // significant still gets both keys, with "istotny" false.
        if (row.istotny) {
            entry.insert(QStringLiteral("t_kr"), Number(row.krytyczna));
            entry.insert(QStringLiteral("istotny"), *row.istotny);
        }
        // Inserting under an existing key replaces the entry, so row keys have to be unique.
        // QJsonObject sorts by key, and the order of the table is not kept.
        json.insert(row.key, entry);
    }
    return json;
}

QJsonObject CorrelationJson(const CorrelationComparison& comparison) {
    QJsonArray wzory;
    for (const CorrelationEntry& entry : comparison.wzory) {
        QJsonObject json{{QStringLiteral("wzor"), static_cast<int>(entry.wzor)}};
        // Each entry holds either "r" or "blad", never both, so a reader can branch on which key
        // is there.
        if (entry.r)
            json.insert(QStringLiteral("r"), *entry.r);
        else
            json.insert(QStringLiteral("blad"), entry.blad.trimmed());
        wzory.append(json);
    }
    return {{QStringLiteral("wzory"), wzory},
            {QStringLiteral("najlepszy"), comparison.najlepszy
                                              ? QJsonValue(static_cast<int>(*comparison.najlepszy))
                                              : QJsonValue(QJsonValue::Null)}};
}

QJsonObject LinearityJson(const LinearityTest& test) {
    QJsonArray funkcje;
    for (const LinearityRow& row : test.funkcje) {
        funkcje.append(QJsonObject{{QStringLiteral("wzor"), static_cast<int>(row.wzor)},
                                   {QStringLiteral("sd"), row.odchyl},
                                   {QStringLiteral("wariancja"), row.wariancja},
                                   {QStringLiteral("f_kryt"), Number(row.fKryt)},
                                   {QStringLiteral("pg"), Number(row.pg)}});
    }
    const bool liniowa = test.liniowa();
    // kLiniowa as the best formula means that no non-linear one was chosen, and it is written as
    // null instead of its number.
    return {{QStringLiteral("funkcje"), funkcje},
            {QStringLiteral("liniowa"), liniowa},
            {QStringLiteral("najlepszy"), test.najlepszy == kLiniowa
                                              ? QJsonValue(QJsonValue::Null)
                                              : QJsonValue(static_cast<int>(test.najlepszy))}};
}

// Rows go into an array in input order, so a repeated input keeps its own row.
QJsonObject BandJson(const std::vector<BandRow>& rows) {
    QJsonArray wiersze;
    for (const BandRow& row : rows) {
        QJsonObject json{{QStringLiteral("wejscie"), row.wejscie}};
        if (row.wartosci) {
            const BandValues& v = *row.wartosci;
            json.insert(QStringLiteral("wartosc"), v.obliczona);
            json.insert(QStringLiteral("x_od"), v.xOd);
            json.insert(QStringLiteral("x_do"), v.xDo);
            json.insert(QStringLiteral("y_od"), v.yOd);
            json.insert(QStringLiteral("y_do"), v.yDo);
        } else {
            // The fallback text keeps "blad" from being empty when the row has no values and no
            // message.
            json.insert(QStringLiteral("blad"),
                        row.blad.isEmpty() ? QStringLiteral("błąd w czasie obliczeń") : row.blad);
        }
        wiersze.append(json);
    }
    return {{QStringLiteral("wiersze"), wiersze}};
}

} // namespace lomira::cli
