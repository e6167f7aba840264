#pragma once

#include <QString>
#include <memory>

namespace lomira {

class TLomiraV;
class TMyTable;
struct CardReportSettings;

// The value table of a card report: the leading columns every card prints ("Lp.", "Data",
// the sample number and the analyst when they are printed) followed by the report's own
// columns, two heading rows and one row a measurement.
class CardValueTable {
public:
    CardValueTable(const TLomiraV& karta, const CardReportSettings& settings, int ownColumns);

    // Column c of the report's own columns (from 1), with its heading and width.
    void heading(int c, const QString& line1, const QString& line2, int width);
    // Cell of the report's own column c in the row of measurement i.
    void cell(int c, int i, const QString& text);
    // The table with its grid, to be added to the script.
    std::shared_ptr<TMyTable> finish();

private:
    const TLomiraV& m_karta;
    bool m_numery;
    int m_analitycy;
    int m_leading;
    std::shared_ptr<TMyTable> m_table;
};

} // namespace lomira
