#include "db/substances/ReferenceMaterials.h"

#include "db/ColumnValue.h"
#include "db/ReadRows.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"

namespace lomira {

std::vector<Twzorzec> ReadReferenceMaterials(TDataM& dataModule, int substanceId) {
    QSqlQuery rows = dataModule.select(
        SqlStatement(QStringLiteral("SELECT * FROM WZORCE WHERE ID_WSK = :IDW ORDER BY ID"))
            .bind(QStringLiteral("IDW"), substanceId));
    std::vector<Twzorzec> materials;
    ReadRows(rows, [&](const QSqlQuery& row) {
        const ColumnsByName value(row);
        Twzorzec m;
        m.id = integerValue(value("ID"));
        m.producent = textValue(value("FIRMA"));
        m.nazwa = textValue(value("NAZWA"));
        m.symbol = textValue(value("SYMBOL")).left(60);
        m.data_wyd = value("DATA_WYD").toDate();
        m.data_wazn = value("DATA_WAZN").toDate();
        m.zakres_d = numberValue(value("ZAKRES_D"));
        m.zakres_g = numberValue(value("ZAKRES_G"));
        m.srednia = numberValue(value("WARTOSC"));
        m.srednia_g = numberValue(value("WARTOSC_G"));
        m.odchyl = numberValue(value("SD"));
        m.odchyl_g = numberValue(value("SD_G"));
        m.niepewn = numberValue(value("U"));
        m.niepewn_g = numberValue(value("U_G"));
        m.Rsr = numberValue(value("R"));
        m.Rproc = numberValue(value("RPROC"));
        materials.push_back(m);
    });
    return materials;
}

QString ReferenceMaterialLine(const Twzorzec& m, QChar decimalSeparator) {
    const auto number = [decimalSeparator](double v) {
        return QString::number(v, 'g', 10).replace(QLatin1Char('.'), decimalSeparator);
    };
    QString line = m.symbol + QStringLiteral("   ") + m.producent + QStringLiteral("   średnia: ") +
                   number(m.srednia) + QStringLiteral("   SD: ") + number(m.odchyl);
    if (m.data_wazn.isValid())
        line +=
            QStringLiteral("   ważny do: ") + m.data_wazn.toString(QStringLiteral("yyyy-MM-dd"));
    return line;
}

} // namespace lomira
