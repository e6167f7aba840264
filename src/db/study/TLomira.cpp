/*
 * Loads and saves a study: its BADANIA row, points, readings and chart scales. Odczyt_bad
 * remembers the DT_ZAPISU stamp of the row it read, and Zapis_bad writes only if the row still
 * carries that stamp, then replaces it with a higher one, so two workstations cannot silently
 * overwrite each other. The smaller writers at the end each update one group of columns or the
 * scales in their own transaction, without checking or changing the stamp. Comparison cards live
 * in the Dodatkowe records and are filled either with a few heading fields or completely.
 */
#include "db/study/TLomira.h"

#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/PointRows.h"
#include "db/study/ShewhartOptionsText.h"
#include "db/study/StudyPersons.h"
#include "db/study/StudyValues.h"

#include <QSqlQuery>
#include <array>
#include <cmath>

namespace lomira {

namespace {

SqlStatement byStudy(const QString& text, int id) {
    return SqlStatement(text).bind(QStringLiteral("ID"), id);
}

// What readStudy learns from the study row but does not put into the record: whether the row
// exists, the ids of the comparison cards and the version stamp. The caller decides what to do
// with them.
struct StudyRead {
    bool exists = false;
    std::vector<int> porownania;
    std::optional<int> zapis;
};

// Reads study aid into a cleared record. The program-wide "ABS(R%)" option
// takes the value the study row stores.
StudyRead readStudy(TDataM& db, TLomiraV& s, int aid, bool& repeatedCardAbsoluteR) {
    // Clearing comes first, so a study that is not found leaves an empty record with only its id
    // set. The id arrives by value, which lets a caller pass the id of the very record being
    // cleared.
    s.Clear();
    s.id = aid;
    StudyRead read;
    // The study row has to be read before the rows below it: its type and counts decide which
    // points are accepted and whether readings are read at all.
    QSqlQuery row = db.select(byStudy(QStringLiteral("SELECT * FROM BADANIA WHERE ID = :ID"), aid));
    if (row.next()) {
        read.exists = true;
        BadaniaRead values = ReadBadaniaRow(ColumnsByName(row), s);
        read.porownania = std::move(values.porownania);
        read.zapis = values.zapis;
        repeatedCardAbsoluteR = values.kppBezwzgl;
    }
    QSqlQuery points =
        db.select(byStudy(QStringLiteral("SELECT * FROM OZNACZENIA WHERE ID_BAD = :ID"), aid));
    const ColumnsByName pointColumns(points);
    while (points.next())
        ReadPointRow(pointColumns, s);
    // These two card types work with at least two readings per point, so a lower stored count is
    // raised before the reading rows are fetched. nextWrite applies the same rule on the way out.
    if ((s.typ_danych == cKartaZakresu || s.typ_danych == cKartaProbPowtorz) && s.ilepowt() < 2)
        s.Setile_powt(2);
    if (HasReadingRows(s)) {
        QSqlQuery readings =
            db.select(byStudy(QStringLiteral("SELECT * FROM POWTORZENIA WHERE ID_BAD = :ID"), aid));
        const ColumnsByName readingColumns(readings);
        while (readings.next())
            ReadReadingRow(readingColumns, s);
    }
    // Only the main chart's scales are read; the CUSUM chart keeps its cleared ones.
    QSqlQuery scales =
        db.select(byStudy(QStringLiteral("SELECT * FROM SKALA WHERE ID_BAD = :ID"), aid));
    const ColumnsByName scaleColumns(scales);
    while (scales.next()) {
        const int zakres = integerValue(scaleColumns("ZAKRES"));
        // Zapis_skali numbers the main chart's scales 0 and 1 and the CUSUM ones 2 and 3. The test
        // also keeps the index within the two elements of Skala.
        if (zakres == 0 || zakres == 1)
            ReadScaleRow(scaleColumns, s.Skala.at(static_cast<std::size_t>(zakres)));
    }
    return read;
}

// Fills only the heading fields and neither clears the record nor sets its id; when the study does
// not exist the record stays untouched. Values are taken by position, so the order of the SELECT
// list and the row.value indexes must change together.
bool readInfo(TDataM& db, TLomiraV& s, int aid) {
    QSqlQuery row = db.select(
        byStudy(QStringLiteral(
                    "SELECT DATA, SYMBOL, ID_WSK, ID_METODY, ID_OSOBY FROM BADANIA WHERE ID = :ID"),
                aid));
    if (!row.next())
        return false;
    s.data_pocz = QDateTime(storedDate(row.value(0)), QTime(0, 0));
    s.symbol = cut(textValue(row.value(1)), 20);
    s.id_substan = integerValue(row.value(2));
    s.id_metody = integerValue(row.value(3));
    s.id_osoby = integerValue(row.value(4));
    return true;
}

// The limit is applied after rounding, so a value that rounding brings up to 1e8 is stored as 0 as
// well. For example 12.3456 gives 12.35, while 2e8 gives 0.
double summaryValue(double value) {
    return zeroFrom(RoundTo3Significant(value), 1e8);
}

} // namespace

// StudyPersons is abstract, so the study can only refer to the caller's object, which has to
// outlive it.
TLomira::TLomira(StudyEnvironment& environment, TDataM& dataModule, const StudyPersons& persons,
                 bool& repeatedCardAbsoluteR)
    : TLomiraVD(environment)
    , m_dataModule(dataModule)
    , m_persons(persons)
    , m_repeatedCardAbsoluteR(repeatedCardAbsoluteR) {}

// Checks that need no database, made before a transaction is opened. The person is not checked
// here because Zapis_bad has already replaced one that is not on the list.
Status TLomira::refusal(int aid) const {
    if (aid <= 0) {
        return Status::failure(QStringLiteral(
            "Badanie nie otrzymało identyfikatora w bazie danych; nic nie zapisano."));
    }
    // The engine would only name a broken foreign key.
    if (id_substan <= 0)
        return Status::failure(QStringLiteral("Nie wybrano substancji"));
    if (id_metody <= 0)
        return Status::failure(QStringLiteral("Nie wybrano metody"));
    return success();
}

namespace {

Status changedElsewhere(int aid) {
    return Status::failure(
        QStringLiteral("Badanie nr %1 zostało zmienione na innym stanowisku, gdy było "
                       "otwarte. Zmian nie zapisano, aby nie zastąpić tamtych; otwórz "
                       "badanie ponownie.")
            .arg(aid));
}

// Another workstation wrote the study after this write checked its version but before this
// write reached the row: the engine turns this write down rather than lose either.
bool concurrentUpdate(const DatabaseError& error) {
    // The conflict is recognised by the engine's message text alone. Any other wording is treated
    // by Zapis_bad as an ordinary database error and thrown on.
    return error.message().contains(QStringLiteral("update conflicts with concurrent update"));
}

} // namespace

// Compares what the database holds under aid with what this object last read or wrote. No row and
// no remembered version means a new study, which may be written; no row but a remembered version
// means it was deleted meanwhile. A row this object never loaded is not overwritten, and a loaded
// one must still carry the same stamp. The query is left in `current` so that the caller can dump
// it if it fails.
Status TLomira::storedVersionRefusal(int aid, SqlStatement& current) {
    current = byStudy(QStringLiteral("SELECT DT_ZAPISU FROM BADANIA WHERE ID = :ID"), aid);
    QSqlQuery row = m_dataModule.select(current);
    const bool exists = row.next();
    const bool known = m_stored && m_stored->id == aid;
    if (!exists) {
        if (!known)
            return success();
        return Status::failure(
            QStringLiteral("Badanie nr %1 zostało usunięte na innym stanowisku, gdy było "
                           "otwarte. Zmian nie zapisano.")
                .arg(aid));
    }
    if (!known) {
        return Status::failure(
            QStringLiteral("W bazie danych jest już badanie nr %1. Nie zapisano, aby go nie "
                           "zastąpić.")
                .arg(aid));
    }
    const QVariant stored = row.value(0);
    // NULL stays distinct from every number: a row that had no stamp when loaded and has none now
    // counts as unchanged, while one that gained a stamp counts as changed.
    const std::optional<int> zapis =
        stored.isNull() ? std::nullopt : std::optional<int>(stored.toInt());
    if (zapis != m_stored->zapis)
        return changedElsewhere(aid);
    return success();
}

// Gathers what the study row needs besides the record's own fields. It may change the record too,
// raising the number of readings or of comparison cards, so it has to run before writeStudy loops
// over the readings.
BadaniaWrite TLomira::nextWrite(int aid) {
    if ((typ_danych == cKartaZakresu || typ_danych == cKartaProbPowtorz) && ilepowt() < 2)
        Setile_powt(2);
    BadaniaWrite write;
    write.aid = aid;
    write.ilePorownKart = ile_porown_kart;
    write.kppBezwzgl = m_repeatedCardAbsoluteR;
    write.now = QDateTime::currentDateTime();
    // Two writes within the stamp's 8.64 seconds still leave different versions.
    write.zapis = writeStamp(write.now);
    // The new stamp is always above the loaded one, even if this computer's clock runs behind.
    // With a loaded stamp of 5000 and a clock giving 5000 or 4990, the row gets 5001.
    if (m_stored && m_stored->id == aid && m_stored->zapis)
        write.zapis = std::max(write.zapis, *m_stored->zapis + 1);
    if (ile_porown_kart == 0 && Dodatkowe(1).id > 0)
        ile_porown_kart = 1;
    // Runs after the reading count is raised, since the card is computed from this record.
    write.summary = PodsumowanieKarty();
    return write;
}

// Failure has two forms: a refusal or a lost race with another workstation comes back as a Status,
// while any other database error is dumped to a file and thrown, so callers must handle both.
Status TLomira::Zapis_bad(int aid) {
    if (!m_persons.contains(id_osoby)) {
        const std::optional<int> first = m_persons.first();
        if (!first)
            return Status::failure(QStringLiteral("Nie określono osoby lub lista osób jest pusta"));
        // The replacement stays in the record, even if the write is refused further on.
        id_osoby = *first;
    }
    if (const Status refused = refusal(aid); !refused)
        return refused;
    // The version check and the write share one transaction, and a refusal returns without commit.
    WriteTransaction transaction(m_dataModule);
    // Declared outside the try block so that the handler can still dump the statement that was
    // running when the error came.
    SqlStatement current;
    try {
        if (const Status refused = storedVersionRefusal(aid, current); !refused)
            return refused;
        const BadaniaWrite write = nextWrite(aid);
        writeStudy(write, current);
        transaction.commit();
        // The record takes its id and new version only after the commit. After a failed write it
        // still holds the old version, and the next attempt is checked against that.
        id = aid;
        m_stored = StoredVersion{aid, write.zapis};
    } catch (const DatabaseError& error) {
        // The transaction rolls back as the error leaves this scope.
        if (concurrentUpdate(error))
            return changedElsewhere(aid);
        m_dataModule.DumpStatement(current, QStringLiteral("blad_zapisu.sql"));
        throw;
    }
    return success();
}

// Needs the caller's open transaction. Each statement is put into `current` before it runs, which
// is what makes the dump in Zapis_bad show the failing one; a new step here should do the same.
void TLomira::writeStudy(const BadaniaWrite& write, SqlStatement& current) {
    current = BadaniaStatement(*this, write);
    m_dataModule.execute(current);
    // Points past the current count are deleted and the rest upserted: when a study shrinks from
    // 10 points to 7, rows 8 to 10 go and rows 1 to 7 are rewritten.
    current = byStudy(QStringLiteral("DELETE FROM OZNACZENIA WHERE ID_BAD = :ID AND NR > :ILE"),
                      write.aid)
                  .bind(QStringLiteral("ILE"), ile());
    m_dataModule.execute(current);
    // One prepared statement for all points and one for all readings; rows of
    // readings beyond the current counts stay as they are.
    QSqlQuery points = m_dataModule.prepare(PointUpsertText());
    for (int k = 1; k <= ile(); ++k) {
        current = PointRow(*this, write.aid, k);
        m_dataModule.executePrepared(points, current);
    }
    if (!HasReadingRows(*this))
        return;
    QSqlQuery readings = m_dataModule.prepare(ReadingUpsertText());
    for (int k = 1; k <= ile(); ++k) {
        for (int r = 1; r <= ilepowt(); ++r) {
            current = ReadingRow(*this, write.aid, k, r);
            m_dataModule.executePrepared(readings, current);
        }
    }
}

CardSummary TLomira::PodsumowanieKarty() {
    // A card that cannot be computed leaves the columns at 0.
    return ObliczPodsumowanieKarty().value_or(CardSummary{});
}

// Gives nothing when the study is not a card, has two points or fewer, or has no computation set.
// The computation leaves its results in srednia and odchyl of this record, so they are copied out
// before it runs again for the other range.
std::optional<CardSummary> TLomira::ObliczPodsumowanieKarty() {
    // Relies on the card types standing together in the enum, from cShewhart to cKartaProbPowtorz.
    const bool karta = typ_danych >= cShewhart && typ_danych <= cKartaProbPowtorz;
    if (!karta || ile() <= 2 || !m_obliczenieKarty)
        return std::nullopt;
    StudyEnvironment& env = Srodowisko();
    // The current range belongs to the shared environment, so it is remembered here and put back
    // once the summary is done.
    const TZakresy biezacy = env.biezacyZakres;
    // The plain columns hold the lower range whichever range the program shows now.
    env.biezacyZakres = zDolny;
    std::optional<CardSummary> summary;
    if (m_obliczenieKarty(*this)) {
        summary.emplace();
        summary->srednia = summaryValue(srednia);
        summary->odchyl = summaryValue(odchyl);
        if (typ_danych == cKartaZakresu) {
            env.biezacyZakres = zGorny;
            // If only the upper range cannot be computed, the summary of the lower one is still
            // returned.
            if (m_obliczenieKarty(*this)) {
                summary->srednia_g = summaryValue(srednia);
                summary->odchyl_g = summaryValue(odchyl);
            }
        }
    }
    env.biezacyZakres = biezacy;
    return summary;
}

// The remembered version is dropped before reading, so a missing study or a failed read cannot
// leave the stamp of the study loaded before.
bool TLomira::Odczyt_bad(int aid) {
    m_stored.reset();
    const StudyRead read = readStudy(m_dataModule, *this, aid, m_repeatedCardAbsoluteR);
    if (read.exists)
        m_stored = StoredVersion{aid, read.zapis};
    if (!dodatkowa) {
        // The ids are stored from index 0 but the Dodatkowe records count from 1. They must be in
        // place before Odczyt_info_porown_kart, which looks the cards up by them. A record that is
        // itself an additional card skips this step.
        for (std::size_t k = 0; k < read.porownania.size(); ++k)
            Dodatkowe(static_cast<int>(k) + 1).id = read.porownania[k];
        if (ile_porown_kart > 0)
            Odczyt_info_porown_kart();
    }
    return read.exists;
}

// Does not remember a version, so a study known only through this call cannot be saved over its
// row: Zapis_bad would refuse it as one it never loaded.
bool TLomira::Odczyt_info(int aid) {
    return readInfo(m_dataModule, *this, aid);
}

// Reads just the headings of the comparison cards; Odczyt_dodatk_kart reads them in full. The loop
// is capped at kMaxPorownan in case the stored count is larger. The result is that of the last
// card read, or false when there is none.
bool TLomira::Odczyt_info_porown_kart() {
    bool result = false;
    for (int k = 1; k <= std::min(ile_porown_kart, kMaxPorownan); ++k)
        result = readInfo(m_dataModule, Dodatkowe(k), Dodatkowe(k).id);
    return result;
}

bool TLomira::Odczyt_dodatk_kart() {
    bool result = false;
    for (int k = 1; k <= std::min(ile_porown_kart, kMaxPorownan); ++k)
        result =
            readStudy(m_dataModule, Dodatkowe(k), Dodatkowe(k).id, m_repeatedCardAbsoluteR).exists;
    return result;
}

void TLomira::Zapisz_wzor(int aid) {
    WriteTransaction transaction(m_dataModule);
    // Built before the try block so that the handler can dump it. The error is then thrown on to
    // the caller.
    const SqlStatement statement =
        byStudy(TDataM::BuildWriteStatement(QStringLiteral("BADANIA"), {QStringLiteral("DEF_WZOR")},
                                            true, QStringLiteral("WHERE ID = :ID")),
                aid)
            .bind(QStringLiteral("DEF_WZOR"), static_cast<int>(domyslny_wzor));
    try {
        m_dataModule.execute(statement);
        transaction.commit();
    } catch (const DatabaseError&) {
        m_dataModule.DumpStatement(statement, QStringLiteral("blad_zapisu_wzoru.sql"));
        throw;
    }
}

// Writes under the record's own id rather than a parameter, so the study has to be loaded or saved
// first.
void TLomira::Zapis_skali(TJakaSkala jaka) {
    WriteTransaction transaction(m_dataModule);
    const std::array<TSkalaWykresu, 2>& skale = jaka == sPodstawowa ? Skala : Skala_Cusum_kart;
    const int pierwszy = jaka == sPodstawowa ? 0 : 2;
    // The second record holds the upper range of an analytical-range card and, for the main
    // chart, the range chart of a repeated-samples card and the regression of a recovery study.
    const bool drugi =
        typ_danych == cKartaZakresu ||
        (jaka == sPodstawowa && (typ_danych == cKartaProbPowtorz || typ_danych == cKartaOdzysku));
    // A range card therefore writes ZAKRES 0 and 1 for the main chart and 2 and 3 for the CUSUM
    // one, whereas a repeated-samples card writes 0 and 1 but only 2 for CUSUM.
    const int ile_zakresow = drugi ? 2 : 1;
    QSqlQuery statement = m_dataModule.prepare(ScaleUpsertText());
    for (int k = 0; k < ile_zakresow; ++k) {
        m_dataModule.executePrepared(
            statement, ScaleRow(id, pierwszy + k, skale.at(static_cast<std::size_t>(k))));
    }
    transaction.commit();
}

// All kMaxPorownan id columns are written, including those past ile_porown_kart. The loop that
// names the columns and the one that binds them must cover the same numbers, or a parameter is
// left without a value.
void TLomira::Zapis_id_porown_kart(int aid) {
    WriteTransaction transaction(m_dataModule);
    QStringList columns{QStringLiteral("ILE_POR_KART")};
    for (int k = 1; k <= kMaxPorownan; ++k)
        columns << QStringLiteral("ID_POR%1").arg(k);
    SqlStatement statement =
        byStudy(TDataM::BuildWriteStatement(QStringLiteral("BADANIA"), columns, true,
                                            QStringLiteral("WHERE ID = :ID")),
                aid);
    statement.bind(QStringLiteral("ILE_POR_KART"), ile_porown_kart);
    for (int k = 1; k <= kMaxPorownan; ++k)
        statement.bind(QStringLiteral("ID_POR%1").arg(k), Dodatkowe(k).id);
    m_dataModule.execute(statement);
    transaction.commit();
}

void TLomira::Zapis_tytulow_wykresu(int aid) {
    WriteTransaction transaction(m_dataModule);
    const QStringList columns{QStringLiteral("TYTUL_W"),      QStringLiteral("TYTUL_WYKR2"),
                              QStringLiteral("NAZWA_X"),      QStringLiteral("NAZWA_Y"),
                              QStringLiteral("TYTUL_OSI_X2"), QStringLiteral("TYTUL_OSI_Y2")};
    // Each title is cut only to what its column holds, so a long title cannot fail the write.
    SqlStatement statement =
        byStudy(TDataM::BuildWriteStatement(QStringLiteral("BADANIA"), columns, true,
                                            QStringLiteral("WHERE ID = :ID")),
                aid);
    // The lines are joined before the cut, so the limit of 120 covers all lines of the title
    // together with their separators.
    statement.bind(QStringLiteral("TYTUL_W"), cut(joinLines(TytulWykrP), 120))
        .bind(QStringLiteral("TYTUL_WYKR2"), joinLines(TytulWykr2))
        .bind(QStringLiteral("NAZWA_X"), cut(Ftytul_osi_x, 120))
        .bind(QStringLiteral("NAZWA_Y"), cut(Ftytul_osi_Y, 120))
        .bind(QStringLiteral("TYTUL_OSI_X2"), cut(Ftytul_osi_x2, 180))
        .bind(QStringLiteral("TYTUL_OSI_Y2"), cut(Ftytul_osi_Y2, 180));
    m_dataModule.execute(statement);
    transaction.commit();
}

// The flag and the options text go out in one statement, so they cannot disagree in the row. The
// text is written even when the flag is off.
void TLomira::Zapis_opcji_wykresu(int aid) {
    WriteTransaction transaction(m_dataModule);
    SqlStatement statement =
        byStudy(TDataM::BuildWriteStatement(
                    QStringLiteral("BADANIA"),
                    {QStringLiteral("NIETYP_OPCJE_SHEWH"), QStringLiteral("OPCJE_WYKR_SHEWH")},
                    true, QStringLiteral("WHERE ID = :ID")),
                aid);
    statement.bind(QStringLiteral("NIETYP_OPCJE_SHEWH"), flagText(nietypowe_opcje_shewh))
        .bind(QStringLiteral("OPCJE_WYKR_SHEWH"), ShewhartOptionsToText(Wewn_Opcje_wykr_shewh));
    m_dataModule.execute(statement);
    transaction.commit();
}

} // namespace lomira
