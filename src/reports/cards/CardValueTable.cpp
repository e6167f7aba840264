/*
 * Lays out the table the card reports share. The constructor decides which leading columns are
 * printed, sizes the table and fills those columns for the card's measurements. The report then
 * calls heading and cell with its own column numbers, which are shifted past the leading ones, and
 * finish draws the grid and hands the table over.
 */
#include "reports/cards/CardValueTable.h"

#include "model/TLomiraV.h"
#include "reports/cards/CardReportSettings.h"
#include "reports/script/TMyTable.h"

namespace lomira {

namespace {

constexpr int kHeaderRows = 2;

// The first letter of each word with a full stop, so a name of two words gives two letters.
// Skipping empty parts keeps front() off an empty string when spaces are doubled.
QString initials(const QString& name) {
    QString text;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        text += word.front() + QStringLiteral(".");
    return text;
}

} // namespace

CardValueTable::CardValueTable(const TLomiraV& karta, const CardReportSettings& settings,
                               int ownColumns)
    : m_karta(karta)
    , m_numery(settings.drukujNumeryProb && karta.Wprowadzone_nry_prob())
    , m_analitycy(karta.WpisAnalitykow ? settings.drukujAnalitykow : 0)
    , m_leading(2 + (m_numery ? 1 : 0) + (m_analitycy > 0 ? 1 : 0)) {
    m_table = std::make_shared<TMyTable>(m_leading + ownColumns, kHeaderRows + karta.ile(),
                                         std::make_shared<const ReportFont>(settings.tableFont()));
    // c counts table columns from 1 while colWidth is indexed from 0, hence the c - 1 below.
    int c = 1;
    m_table->colWidth[0] = 40;
    m_table->Insert2RC(c++, 1, QStringLiteral("Lp."), QString());
    m_table->colWidth[1] = 85;
    m_table->Insert2RC(c++, 1, QStringLiteral("Data"), QString());
    if (m_numery) {
        m_table->colWidth[static_cast<std::size_t>(c - 1)] = 90;
        m_table->Insert2RC(c++, 1, QStringLiteral("Nr próby"), QString());
    }
    if (m_analitycy > 0) {
        m_table->colWidth[static_cast<std::size_t>(c - 1)] = m_analitycy == 1 ? 60 : 150;
        m_table->Insert2RC(c, 1, QStringLiteral("Analityk"), QString());
    }
    const StudyEnvironment& env = karta.Srodowisko();
    for (int i = 1; i <= karta.ile(); ++i) {
        const T1Pomiar& p = karta.Punkt(i);
        const int r = kHeaderRows + i;
        c = 1;
        m_table->InsertCellR(c++, r, QString::number(i));
        m_table->InsertCellC(c++, r,
                             p.data.isValid() ? p.data.toString(env.formatDaty) : QString());
        if (m_numery)
            m_table->InsertCellL(c++, r, p.nr_proby);
        if (m_analitycy > 0) {
            const QString name = p.NazwiskoOsoby(env.nazwy);
            m_table->InsertCellL(c, r, m_analitycy == 1 ? initials(name) : name);
        }
    }
}

// With three leading columns, c = 2 is table column 5 and its width goes to colWidth[4].
void CardValueTable::heading(int c, const QString& line1, const QString& line2, int width) {
    m_table->colWidth[static_cast<std::size_t>(m_leading + c - 1)] = width;
    m_table->Insert2RC(m_leading + c, 1, line1, line2);
}

// Measurement 1 lands in row 3, under the two heading rows.
void CardValueTable::cell(int c, int i, const QString& text) {
    m_table->InsertCellR(m_leading + c, kHeaderRows + i, text);
}

std::shared_ptr<TMyTable> CardValueTable::finish() {
    m_table->Wstaw_typowa_siatke(kHeaderRows);
    return m_table;
}

} // namespace lomira
