#pragma once

#include "db/study/TLomira.h"

#include <QDateTime>
#include <vector>

namespace lomira::test {

// Stores a mean card of the test names (substance 3, method 4, person 2; AddTestNames) as
// study `id` through the study record, which keeps it: symbol "K" and the id, dated the
// id-th of January 2026, one value a measurement.
inline Status StoreTestCard(TLomira& card, int id, const std::vector<double>& values) {
    card.Clear();
    card.typ_danych = cShewhart;
    card.id_substan = 3;
    card.id_metody = 4;
    card.id_osoby = 2;
    card.symbol = QStringLiteral("K%1").arg(id);
    card.data_pocz = card.data_kon = QDateTime(QDate(2026, 1, id), QTime());
    card.Setile(static_cast<int>(values.size()));
    for (int i = 1; i <= card.ile(); ++i)
        card.Punkt(i).wart_x = card.Punkt(i).wart_y = values[static_cast<std::size_t>(i - 1)];
    return card.Zapis_bad(id);
}

} // namespace lomira::test
