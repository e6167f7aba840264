/*
 * Fills a database with generated persons, substances, methods and studies. The names go in first,
 * because the studies refer to them by id. All ids are assigned here, counting from 1, so the
 * tables must not hold those ids already; at the end the generators are moved past them. Both
 * steps run between the opening of one transaction and its commit.
 */
#include "app/core/StudyFiller.h"

#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"

#include <QDate>
#include <QRandomGenerator>

namespace lomira {

namespace {

constexpr int kPersons = 5;
constexpr int kTypes = 7;

// Substance s and its method share the id s, which fillStudies relies on when it binds one value
// to both columns.
void fillNames(TDataM& db, const FillerSize& size) {
    for (int p = 1; p <= kPersons; ++p)
        db.execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, IMIE, NAZWISKO, "
                                               "STANOWISKO) VALUES (:ID, :IMIE, :NAZWISKO, :S)"))
                       .bind(QStringLiteral("ID"), p)
                       .bind(QStringLiteral("IMIE"), QStringLiteral("Analityk"))
                       .bind(QStringLiteral("NAZWISKO"), QStringLiteral("Nowak %1").arg(p))
                       .bind(QStringLiteral("S"), QStringLiteral("laborant")));
    for (int s = 1; s <= size.substances; ++s) {
        // The marker :N stands twice in the statement, so one binding fills both name columns.
        // Number 7 is padded to "Substancja 07".
        db.execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA, NAZWA_DOP, "
                                               "ID_METODY) VALUES (:ID, :N, :N, :M)"))
                       .bind(QStringLiteral("ID"), s)
                       .bind(QStringLiteral("N"),
                             QStringLiteral("Substancja %1").arg(s, 2, 10, QLatin1Char('0')))
                       .bind(QStringLiteral("M"), s));
        db.execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) "
                                               "VALUES (:ID, :W, :M)"))
                       .bind(QStringLiteral("ID"), s)
                       .bind(QStringLiteral("W"), s)
                       .bind(QStringLiteral("M"), QStringLiteral("PN-EN ISO %1").arg(1000 + s)));
    }
}

void fillStudies(TDataM& db, const FillerSize& size) {
    // The three inserts are prepared once and run for each row, so the SQL is not parsed anew
    // hundreds of thousands of times. The SqlStatement objects given to executePrepared carry the
    // values; their own text is just a table name.
    QSqlQuery study = db.prepare(QStringLiteral(
        "INSERT INTO BADANIA (ID, TYP, ILE_SERII, ILE_POWT, ID_WSK, ID_METODY, ID_OSOBY, DATA, "
        "DATA_WPROW, SYMBOL, OKRES_BAD, DEF_WZOR) VALUES (:ID, :TYP, :ILE, :POWT, :W, :W, :O, "
        ":D, :D, :SYMBOL, :OKRES, 1)"));
    QSqlQuery point = db.prepare(QStringLiteral(
        "INSERT INTO OZNACZENIA (ID_BAD, NR, DATA, VX, VY, ILE_USR, ID_OSOBY) VALUES "
        "(:B, :NR, :D, :X, :Y, :ILE, :O)"));
    QSqlQuery reading = db.prepare(QStringLiteral(
        "INSERT INTO POWTORZENIA (ID_BAD, NR, NR_POWT, ODCZYT) VALUES (:B, :NR, :K, :V)"));
    // The fixed seed makes two runs of the same size produce the same data. The draws come from
    // one sequence, so adding or moving one changes the values that follow.
    QRandomGenerator random(2024);
    const QDate first(2015, 1, 1);
    for (int id = 1; id <= size.studies; ++id) {
        // Substances take turns: with 50 of them, study 50 gets substance 50 and study 51 gets
        // substance 1. size.substances must be at least 1 when there are studies, as it is the
        // divisor here and in TYP.
        const int substance = 1 + (id - 1) % size.substances;
        const int person = 1 + static_cast<int>(random.bounded(kPersons));
        // An offset of 0 to 3649 days, just under ten years.
        const QDate date = first.addDays(random.bounded(3650));
        const SqlStatement row =
            SqlStatement(QStringLiteral("BADANIA"))
                .bind(QStringLiteral("ID"), id)
                .bind(QStringLiteral("TYP"), (id - 1) / size.substances % kTypes)
                .bind(QStringLiteral("ILE"), size.points)
                .bind(QStringLiteral("POWT"), size.readings)
                .bind(QStringLiteral("W"), substance)
                .bind(QStringLiteral("O"), person)
                .bind(QStringLiteral("D"), date)
                .bind(QStringLiteral("SYMBOL"), QStringLiteral("S/%1").arg(id))
                .bind(QStringLiteral("OKRES"), date.toString(QStringLiteral("dd.MM.yyyy")));
        db.executePrepared(study, row);
        // Points and readings are numbered from 1, as the program reads them.
        for (int nr = 1; nr <= size.points; ++nr) {
            const double x = nr;
            // A straight line with a little noise upwards: x = 1 gives from 0.17 to just under
            // 0.18.
            const double y = 0.05 + 0.12 * x + random.generateDouble() * 0.01;
            db.executePrepared(point, SqlStatement(QStringLiteral("OZNACZENIA"))
                                          .bind(QStringLiteral("B"), id)
                                          .bind(QStringLiteral("NR"), nr)
                                          .bind(QStringLiteral("D"), date)
                                          .bind(QStringLiteral("X"), x)
                                          .bind(QStringLiteral("Y"), y)
                                          .bind(QStringLiteral("ILE"), size.readings)
                                          .bind(QStringLiteral("O"), person));
            // Readings scatter by at most 0.002 to either side of the point's y. The stored VY is
            // the drawn value itself, not the mean of these readings.
            for (int k = 1; k <= size.readings; ++k)
                db.executePrepared(reading, SqlStatement(QStringLiteral("POWTORZENIA"))
                                                .bind(QStringLiteral("B"), id)
                                                .bind(QStringLiteral("NR"), nr)
                                                .bind(QStringLiteral("K"), k)
                                                .bind(QStringLiteral("V"),
                                                      y + (random.generateDouble() - 0.5) * 0.004));
        }
    }
    // The explicit ids above did not advance the generators. Each is set to the last id used, so
    // that the next generated one is free: after 100000 studies it is 100001. The number is put
    // into the text because SET GENERATOR takes a literal, not a parameter.
    db.execute(SqlStatement(QStringLiteral("SET GENERATOR G_BADANIA TO %1").arg(size.studies)));
    db.execute(
        SqlStatement(QStringLiteral("SET GENERATOR G_WSKAZNIKI TO %1").arg(size.substances)));
    db.execute(SqlStatement(QStringLiteral("SET GENERATOR G_METODYKI TO %1").arg(size.substances)));
    db.execute(SqlStatement(QStringLiteral("SET GENERATOR G_OSOBY TO %1").arg(kPersons)));
}

} // namespace

// The commit comes last, so an error in any insert skips it and comes back as the engine's
// message. Exceptions other than DatabaseError pass on to the caller.
Status FillStudies(TDataM& dataModule, const FillerSize& size) {
    try {
        WriteTransaction transaction(dataModule);
        fillNames(dataModule, size);
        fillStudies(dataModule, size);
        transaction.commit();
    } catch (const DatabaseError& error) {
        return Status::failure(error.message());
    }
    return success();
}

} // namespace lomira
