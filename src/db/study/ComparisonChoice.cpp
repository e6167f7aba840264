/*
 * Chooses the stored studies an open study is compared with and keeps them in that study's
 * numbered comparison slots. Candidates come from BADANIA, a ComparisonChoice holds them next to
 * the chosen rows, and Zatwierdz writes the chosen ids into the slots. Until Zatwierdz runs the
 * open study is not touched, so an abandoned choice changes nothing. PrzygotujPorown uses the same
 * read and confirm steps without a window to weed out vanished studies, then settles on one slot
 * number for the test.
 */
#include "db/study/ComparisonChoice.h"

#include "base/Prompt.h"
#include "db/ColumnValue.h"
#include "db/ReadRows.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"
#include "model/StudyNameLookup.h"

#include <algorithm>

namespace lomira {

namespace {

// The number of leading rows DodajPierwsze tries; a lower m_moznaWybrac stops it sooner.
constexpr int kPierwszych = 7;

// A fixed format, whatever the locale; an invalid date gives an empty text.
QString DataPorown(const QDateTime& data) {
    return data.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString NazwaMetody(const StudyEnvironment& environment, int idMetody) {
    // The lookup is optional: without it, or for a method it does not know, the candidate is still
    // listed, with an empty method name.
    if (environment.nazwy == nullptr)
        return {};
    const std::optional<MethodNames> metoda = environment.nazwy->Metodyka(idMetody);
    return metoda ? metoda->nazwa : QString();
}

} // namespace

// Type and substance are part of the filter, so a study whose type or substance was changed drops
// out just like a deleted one. PrzygotujPorown relies on this to notice both.
std::vector<PorownWiersz> ReadComparisonCandidates(TDataM& dataModule, const TLomiraV& open) {
    QSqlQuery rows = dataModule.select(
        SqlStatement(QStringLiteral("SELECT ID,TYP,DATA,SYMBOL,ID_WSK,ID_METODY,ID_OSOBY,"
                                    "ILE_SERII,NAZWISKO FROM BADANIA WHERE TYP = :TYP "
                                    "AND ID_WSK = :IDW AND ID <> :ID"))
            .bind(QStringLiteral("TYP"), static_cast<int>(open.typ_danych))
            .bind(QStringLiteral("IDW"), open.id_substan)
            .bind(QStringLiteral("ID"), open.id));
    std::vector<PorownWiersz> found;
    ReadRows(rows, [&](const QSqlQuery& row) {
        const ColumnsByName value(row);
        // The values are matched to the fields of PorownWiersz by position. Symbol, method and
        // person are all QString, so swapping two of them would still compile.
        found.push_back({integerValue(value("ID")), value("DATA").toDate(),
                         textValue(value("SYMBOL")),
                         NazwaMetody(open.Srodowisko(), integerValue(value("ID_METODY"))),
                         textValue(value("NAZWISKO")), integerValue(value("ILE_SERII"))});
    });
    return found;
}

int MoznaWybrac(bool large) {
    return large ? kMaxPorownan : 1;
}

// The limit is held between 1 and kMaxPorownan. Only Dodaj checks it: an open study with 3
// comparison studies starts with 3 chosen rows even when the limit is 1, and further rows are then
// refused.
ComparisonChoice::ComparisonChoice(std::vector<PorownWiersz> znalezione, const TLomiraVD& open,
                                   int mozna_wybrac)
    : m_znalezione(std::move(znalezione))
    , m_moznaWybrac(std::clamp(mozna_wybrac, 1, kMaxPorownan)) {
    // Slots count from 1 and their order is kept. The row is taken from the fresh list, not from
    // the slot, so its description is current; an id held in two slots is taken once.
    for (int k = 1; k <= std::min(open.ile_porown_kart, kMaxPorownan); ++k) {
        const int id = open.Dodatkowe(k).id;
        const auto row = std::find_if(m_znalezione.begin(), m_znalezione.end(),
                                      [id](const PorownWiersz& w) { return w.id == id; });
        if (row != m_znalezione.end() && !wybrany(id))
            m_wybrane.push_back(*row);
    }
}

bool ComparisonChoice::wybrany(int id) const {
    return std::any_of(m_wybrane.begin(), m_wybrane.end(),
                       [id](const PorownWiersz& w) { return w.id == id; });
}

// A refusal leaves the chosen rows as they were. The limit is checked last, so a row that is
// already chosen is reported as such even when the list is full.
bool ComparisonChoice::Dodaj(int index, Prompt& prompt) {
    if (index < 0 || index >= static_cast<int>(m_znalezione.size())) {
        prompt.information(QStringLiteral("Nie zaznaczono żadnej pozycji na liście"));
        return false;
    }
    const PorownWiersz& row = m_znalezione[static_cast<std::size_t>(index)];
    if (wybrany(row.id)) {
        prompt.information(QStringLiteral("Ten rekord został już wybrany"));
        return false;
    }
    if (static_cast<int>(m_wybrane.size()) >= m_moznaWybrac) {
        prompt.showMessage(MessageIcon::Information, QStringLiteral("Operacja niedostępna"),
                           QStringLiteral("Nie można dodać więcej rekordów niż ") +
                               QString::number(m_moznaWybrac));
        return false;
    }
    m_wybrane.push_back(row);
    return true;
}

// The rows after the removed one move up, which also changes the slot numbers Zatwierdz will give
// them.
void ComparisonChoice::Usun(int index) {
    if (index >= 0 && index < static_cast<int>(m_wybrane.size()))
        m_wybrane.erase(m_wybrane.begin() + index);
}

void ComparisonChoice::UsunWszystko() {
    m_wybrane.clear();
}

// The chosen rows are cleared first, so that earlier choices neither use up the limit nor count as
// repeats. With 5 rows found and a limit of 1, the first is added, the second is refused with one
// message and the other three are not tried.
void ComparisonChoice::DodajPierwsze(Prompt& prompt) {
    m_wybrane.clear();
    // The limit is told once, not once for every row it keeps out.
    const int ile = std::min(kPierwszych, static_cast<int>(m_znalezione.size()));
    for (int i = 0; i < ile; ++i) {
        if (!Dodaj(i, prompt))
            return;
    }
}

void ComparisonChoice::Zatwierdz(TLomira& open) const {
    // The count fits the slots: the constructor takes at most kMaxPorownan rows and Dodaj stops at
    // a limit no higher than that.
    open.ile_porown_kart = static_cast<int>(m_wybrane.size());
    // All slots are emptied, not just those about to be filled; going from 3 studies to 1 would
    // otherwise leave the old ones in slots 2 and 3.
    for (int k = 1; k <= kMaxPorownan; ++k) {
        open.Dodatkowe(k).Clear();
        open.Dodatkowe(k).id = 0;
    }
    for (int k = 1; k <= open.ile_porown_kart; ++k)
        open.Dodatkowe(k).id = m_wybrane[static_cast<std::size_t>(k - 1)].id;
    // Comes last because it reads the identifying fields of the studies whose ids were just
    // placed.
    open.Odczyt_info_porown_kart();
}

QString OpisPorown(const TLomiraVD& open, int k, bool zId) {
    if (k == 0) {
        QString text = open.data_pocz.date().toString(open.Srodowisko().formatDaty) +
                       QLatin1Char(' ') + open.symbol + QStringLiteral("  ") + open.metodyka();
        return zId ? text + QStringLiteral(" ID = ") + QString::number(open.id) : text;
    }
    // Bounded by the count and by the number of slots, so Dodatkowe is not asked for a slot that
    // does not exist. With 2 comparison studies, k = 3 gives "?".
    if (k < 0 || k > std::min(open.ile_porown_kart, kMaxPorownan))
        return QStringLiteral("?");
    const TLomiraV& s = open.Dodatkowe(k);
    QString text = DataPorown(s.data_pocz) + QLatin1Char(' ') + s.symbol + QStringLiteral("  ") +
                   s.metodyka();
    return zId ? text + QStringLiteral(" ID = ") + QString::number(s.id) : text;
}

std::optional<int> PrzygotujPorown(TDataM& dataModule, TLomira& open, int openId, bool large,
                                   Prompt& prompt,
                                   const std::function<bool(bool large)>& wybierzDanePorown) {
    // Comparison studies deleted or changed elsewhere since they were chosen are dropped
    // first, so that no test is ever made against an empty study.
    ComparisonChoice(ReadComparisonCandidates(dataModule, open), open, kMaxPorownan)
        .Zatwierdz(open);
    // Slot 1 stands unless the user picks another below: with a single study, with `large`, and
    // after the chooser.
    int k = 1;
    if (open.ile_porown_kart == 0) {
        // The callback has to put the choice into `open` itself, since its result tells only
        // whether to go on. The count is checked again because an empty choice can be confirmed
        // too.
        if (!wybierzDanePorown(large) || open.ile_porown_kart == 0)
            return std::nullopt;
    } else if (!large && open.ile_porown_kart > 1) {
        QStringList opisy;
        for (int j = 1; j <= open.ile_porown_kart; ++j)
            opisy << OpisPorown(open, j, false);
        const std::optional<int> chosen =
            prompt.chooseItem(QStringLiteral("Z jakimi danymi porównać?"), QString(), opisy, 0);
        if (!chosen || *chosen < 0 || *chosen >= open.ile_porown_kart)
            return std::nullopt;
        // The list counts from 0 and the slots from 1: picking the third description gives 2,
        // hence slot 3.
        k = *chosen + 1;
    }
    // The cancelled paths return before this call, so the ids are stored only once a slot is
    // settled.
    open.Zapis_id_porown_kart(openId);
    open.Odczyt_dodatk_kart();
    // A study removed after the candidates were read shows here as a slot without the open study's
    // substance. Only slot k is checked.
    if (open.Dodatkowe(k).id_substan != open.id_substan) {
        prompt.information(QStringLiteral("Badanie wybrane do porównania zostało usunięte."));
        return std::nullopt;
    }
    return k;
}

} // namespace lomira
