/*
 * Stores, lists, reads and deletes calculation sets: a header row in OBLICZX plus one OBLICZ1 row
 * for each reading or result that has a value. Reading builds the record from the header first,
 * sizes its lists from the two counts and then puts each value row into its slot. Writing walks
 * the lists through one shared visitor, once to check magnitudes and once to insert, so both
 * passes see the same values. The reading and writing functions turn a DatabaseError into a failed
 * result.
 */
#include "db/study/Obliczenia.h"

#include "base/NumberFormat.h"
#include "db/ColumnValue.h"
#include "db/DatabaseError.h"
#include "db/ReadRows.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/study/StudyDelete.h"
#include "model/StudyEnums.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lomira {

namespace {

// The kinds of value rows of OBLICZ1.
enum TypWartosci : int { tOdczyt = 0, tWynikX = 1, tNiepewnRozszerz = 2, tNiepewnStd = 3 };

// The counts are forced into range here because the lists are later sized and indexed by them: a
// stored ILE_PROB of 0 becomes 1, and an ILE_POWT above kMaxOdczytow becomes kMaxOdczytow. The
// lists themselves stay empty until the caller fills them.
TObliczenia naglowek(const ColumnsByName& value) {
    TObliczenia o;
    o.id = integerValue(value("ID"));
    o.idBad = integerValue(value("ID_BAD"));
    o.data = value("DATA").toDate();
    o.idOsoby = integerValue(value("ID_OSOBY"));
    o.osoba = textValue(value("OSOBA"));
    o.napis = textValue(value("NAPIS"));
    const int wzor = integerValue(value("WZOR"));
    // The column holds a plain number, so it is tested against both ends of the enum before the
    // cast; a number outside them reads as kLiniowa.
    o.wzor = wzor >= kOdzera && wzor <= kWielomian3st ? static_cast<TWariantWzoru>(wzor) : kLiniowa;
    o.ileProb = std::max(integerValue(value("ILE_PROB")), 1);
    o.ilePowt = std::clamp(integerValue(value("ILE_POWT")), 1, kMaxOdczytow);
    return o;
}

// Expects odczyty and wyniki to be sized to ileProb and ilePowt already. Stored numbers count from
// 1 and the lists from 0, so a reading with n = 3 and powt = 2 goes to odczyty[2][1]. A row whose
// sample, repetition or type lies outside the set is dropped, which keeps the indexing within the
// lists.
void wstawWartosc(TObliczenia& o, int typ, int n, int powt, double wartosc) {
    if (n < 1 || n > o.ileProb) {
        return;
    }
    const auto probka = static_cast<std::size_t>(n - 1);
    TZapisanyWynik& wynik = o.wyniki[probka];
    switch (typ) {
    case tOdczyt:
        if (powt >= 1 && powt <= o.ilePowt) {
            o.odczyty[probka][static_cast<std::size_t>(powt - 1)] = wartosc;
        }
        break;
    case tWynikX:
        wynik.x = wartosc;
        break;
    case tNiepewnRozszerz:
        wynik.U = wartosc;
        break;
    case tNiepewnStd:
        wynik.u = wartosc;
        break;
    default:
        break;
    }
}

SqlStatement naglowekDoZapisu(const TObliczenia& o, int id, bool nowy) {
    const QStringList columns{"ID",   "ID_BAD",   "WZOR",  "ILE_PROB", "ILE_POWT",
                              "DATA", "ID_OSOBY", "OSOBA", "NAPIS"};
    SqlStatement st(TDataM::BuildWriteStatement(QStringLiteral("OBLICZX"), columns, !nowy,
                                                QStringLiteral("WHERE ID = :ID")));
    st.bind(QStringLiteral("ID"), id)
        .bind(QStringLiteral("ID_BAD"), o.idBad)
        .bind(QStringLiteral("WZOR"), static_cast<int>(o.wzor))
        .bind(QStringLiteral("ILE_PROB"), o.ileProb)
        .bind(QStringLiteral("ILE_POWT"), o.ilePowt)
        .bind(QStringLiteral("DATA"), o.data)
        .bind(QStringLiteral("ID_OSOBY"), o.idOsoby)
        .bind(QStringLiteral("OSOBA"), o.osoba)
        .bind(QStringLiteral("NAPIS"), o.napis);
    return st;
}

// Calls `visit(typ, n, powt, value)` for every value the set stores, in the order of the rows.
template <typename Visit> void kazdaWartosc(const TObliczenia& o, Visit visit) {
    for (int n = 1; n <= o.ileProb; ++n) {
        const auto probka = static_cast<std::size_t>(n - 1);
        // The list size is checked besides the count, since a record may hold fewer entries than
        // ileProb announces; wyniki, for one, is empty before a computation.
        if (probka < o.odczyty.size()) {
            const OdczytyProbki& odczyty = o.odczyty[probka];
            for (int powt = 1; powt <= std::min<int>(o.ilePowt, static_cast<int>(odczyty.size()));
                 ++powt) {
                if (const std::optional<double> odczyt =
                        odczyty[static_cast<std::size_t>(powt - 1)])
                    visit(tOdczyt, n, powt, *odczyt);
            }
        }
        if (probka < o.wyniki.size()) {
            const TZapisanyWynik& wynik = o.wyniki[probka];
            // Results belong to the sample as a whole, so they carry powt 0, a number no reading
            // has. With one sample, two readings and only X computed, the visits are (tOdczyt, 1,
            // 1), (tOdczyt, 1, 2) and (tWynikX, 1, 0).
            for (const auto& [typ, wartosc] :
                 {std::pair{tWynikX, wynik.x}, std::pair{tNiepewnRozszerz, wynik.U},
                  std::pair{tNiepewnStd, wynik.u}}) {
                if (wartosc)
                    visit(typ, n, 0, *wartosc);
            }
        }
    }
}

// ODCZYT is DECIMAL(18,10), eight digits before the point; the driver does not refuse a
// larger value but stores a wrong one, so such a set is refused before anything is written.
constexpr double kGranicaWartosci = 1e8;

Status wartosciMieszczaSie(const TObliczenia& o) {
    QString zaDuza;
    kazdaWartosc(o, [&](int, int n, int, double wartosc) {
        // The comparison is negated so that NaN, for which < is false, is refused together with
        // infinities and magnitudes from 1e8 up. Only the first such value is kept for the
        // message.
        if (zaDuza.isEmpty() && !(std::abs(wartosc) < kGranicaWartosci))
            zaDuza = QStringLiteral("Wartości %1 (próba %2) nie można zapisać: obliczenia "
                                    "przechowują tylko liczby mniejsze co do wartości "
                                    "bezwzględnej od 100000000. Obliczenia nie zostały zapisane.")
                         .arg(std::isfinite(wartosc) ? FormatShortest(wartosc, QLatin1Char(','))
                                                     : QStringLiteral("nieokreślonej"))
                         .arg(n);
    });
    return zaDuza.isEmpty() ? success() : Status::failure(zaDuza);
}

const QString kWstawWartosc =
    QStringLiteral("INSERT INTO OBLICZ1 (ID_BAD, ID_OBL, TYP, N, POWT, ODCZYT) "
                   "VALUES (:ID_BAD, :ID_OBL, :TYP, :N, :POWT, :ODCZYT)");

// Must run inside the caller's transaction: the old rows are gone before the new ones are in, so
// only a rollback brings them back after a failed insert. For a new id the DELETE finds nothing.
void zapiszWartosci(TDataM& dataModule, const TObliczenia& o, int id) {
    dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM OBLICZ1 WHERE ID_OBL = :ID"))
                           .bind(QStringLiteral("ID"), id));
    QSqlQuery wstaw = dataModule.prepare(kWstawWartosc);
    kazdaWartosc(o, [&](int typ, int n, int powt, double wartosc) {
        dataModule.executePrepared(wstaw, SqlStatement(kWstawWartosc)
                                              .bind(QStringLiteral("ID_BAD"), o.idBad)
                                              .bind(QStringLiteral("ID_OBL"), id)
                                              .bind(QStringLiteral("TYP"), typ)
                                              .bind(QStringLiteral("N"), n)
                                              .bind(QStringLiteral("POWT"), powt)
                                              .bind(QStringLiteral("ODCZYT"), wartosc));
    });
}

} // namespace

// The sets come back with empty odczyty and wyniki. Reload one with OdczytajObliczenia before
// giving it to ZapiszObliczenia, which replaces the stored values by those in the record and would
// leave none.
Result<std::vector<TObliczenia>> ListaObliczen(TDataM& dataModule, int idBad) {
    std::vector<TObliczenia> lista;
    try {
        QSqlQuery rows = dataModule.select(
            SqlStatement(QStringLiteral("SELECT * FROM OBLICZX WHERE ID_BAD = :ID_BAD "
                                        "ORDER BY DATA DESC, ID DESC"))
                .bind(QStringLiteral("ID_BAD"), idBad));
        ReadRows(rows,
                 [&](const QSqlQuery& row) { lista.push_back(naglowek(ColumnsByName(row))); });
    } catch (const DatabaseError& error) {
        return Result<std::vector<TObliczenia>>::failure(error.message());
    }
    return lista;
}

Result<TObliczenia> OdczytajObliczenia(TDataM& dataModule, int id) {
    try {
        QSqlQuery head =
            dataModule.select(SqlStatement(QStringLiteral("SELECT * FROM OBLICZX WHERE ID = :ID"))
                                  .bind(QStringLiteral("ID"), id));
        if (!head.next()) {
            return Result<TObliczenia>::failure(
                QStringLiteral("Nie ma obliczeń o identyfikatorze %1.").arg(id));
        }
        TObliczenia o = naglowek(ColumnsByName(head));
        // Both lists need their full size before the rows are read, since wstawWartosc assigns by
        // index. A slot without a row stays empty, which differs from a stored 0; the query skips
        // NULL values for the same reason.
        o.odczyty.assign(static_cast<std::size_t>(o.ileProb),
                         OdczytyProbki(static_cast<std::size_t>(o.ilePowt)));
        o.wyniki.assign(static_cast<std::size_t>(o.ileProb), TZapisanyWynik{});
        QSqlQuery rows = dataModule.select(
            SqlStatement(QStringLiteral("SELECT TYP, N, POWT, ODCZYT FROM OBLICZ1 "
                                        "WHERE ID_OBL = :ID AND ODCZYT IS NOT NULL"))
                .bind(QStringLiteral("ID"), id));
        ReadRows(rows, [&](const QSqlQuery& row) {
            const ColumnsByName value(row);
            wstawWartosc(o, integerValue(value("TYP")), integerValue(value("N")),
                         integerValue(value("POWT")), numberValue(value("ODCZYT")));
        });
        return o;
    } catch (const DatabaseError& error) {
        return Result<TObliczenia>::failure(error.message());
    }
}

// The record is const, so the id of a new set reaches the caller only as the return value. The
// caller has to keep it, or the next write with id 0 stores a second set.
Result<int> ZapiszObliczenia(TDataM& dataModule, const TObliczenia& obliczenia) {
    if (const Status mieszczaSie = wartosciMieszczaSie(obliczenia); !mieszczaSie) {
        return Result<int>::failure(mieszczaSie.error());
    }
    try {
        WriteTransaction transaction(dataModule);
        const bool nowy = obliczenia.id == 0;
        int id = obliczenia.id;
        if (nowy) {
            const Result<int> next = dataModule.NextId(QStringLiteral("OBLICZX"));
            if (!next) {
                // Leaving here skips the commit, so nothing is stored.
                return next;
            }
            id = *next;
        }
        dataModule.execute(naglowekDoZapisu(obliczenia, id, nowy));
        zapiszWartosci(dataModule, obliczenia, id);
        transaction.commit();
        return id;
    } catch (const DatabaseError& error) {
        return Result<int>::failure(error.message());
    }
}

// The values go first, while the header they refer to through ID_OBL still exists.
Status UsunObliczenia(TDataM& dataModule, int id) {
    return UsunWJednejTransakcji(
        dataModule,
        {"DELETE FROM OBLICZ1 WHERE ID_OBL = :ID", "DELETE FROM OBLICZX WHERE ID = :ID"}, id);
}

} // namespace lomira
