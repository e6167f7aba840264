/*
 * Checks how persons, their login data and the login switch are stored, and who may log in with
 * what rights. The first tests work on the pieces in memory: scrambling, password hashes, login
 * records and the security options record. The Credentials tests fill a person list by hand and
 * ask it to check logins. Tests on the StoredPersons fixture go through the store to a temporary
 * database, then often load the persons back into such a list, so that a change is judged by
 * whether the login still works.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "base/Tencode.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/LoginData.h"
#include "db/persons/PasswordHash.h"
#include "db/persons/PersonsStore.h"
#include "db/persons/SecurityOptions.h"
#include "db/persons/TListaOsob.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;
using lomira::test::TempDatabase;

namespace {

// The login is taken as it stands, without upper-casing, so tests must give it in the form the
// list compares with, such as "JAN". An empty hash means a person without a password.
TDaneOsoby person(int id, const char* login, const QString& hash, RightsLevel level) {
    TDaneOsoby p;
    p.id = id;
    p.login = QString::fromUtf8(login);
    p.passwordHash = hash;
    p.uprawnienia = level;
    return p;
}

// A fresh database with the store over it.
struct StoredPersons : ::testing::Test {
    TempDatabase database;
    ScriptedPrompt prompt;
    // Initialisers run in declaration order: the connection needs database and prompt, and the
    // store needs the open connection. Reordering these members would use one before it exists.
    std::unique_ptr<TDataM> db = database.connect(prompt);
    PersonsStore store{*db};
};

// The login also serves as the surname, which keeps the persons of a test distinct. A password of
// nullopt means none for a new person and "keep the old one" in an update.
PersonEdit personEdit(const char* login, RightsLevel level, std::optional<QString> password) {
    return PersonEdit{QStringLiteral("Imię"),
                      QString::fromUtf8(login),
                      QString(),
                      QString::fromUtf8(login),
                      level,
                      std::move(password)};
}

} // namespace

TEST(Tencode, DecimalFormAndShiftWrap) {
    // The same call converts both ways: text becomes character codes, and text already in the
    // coded form is turned back.
    EXPECT_EQ(Tencode::decimalForm(QStringLiteral("abc")), QStringLiteral("#97#98#99"));
    EXPECT_EQ(Tencode::decimalForm(QStringLiteral("#97#98#99")), QStringLiteral("abc"));

    Tencode forward;
    forward.setDecimalOut(false);
    forward.setSequence("3");
    forward.setMoveNumber(5);
    forward.setText(QByteArray(1, '\xFF'));
    // 255 + 5 = 260 wraps to 5, so the wrap takes off 255 and not 256.
    EXPECT_EQ(forward.transformed(), QByteArray(1, '\x05'));
    Tencode back;
    back.setDecimalOut(false);
    back.setSequence("3");
    back.setMoveNumber(-5);
    back.setText(QByteArray(1, '\x05'));
    // Shifting back gives 5 - 5 = 0 and not 0xFF, so this byte does not survive the round trip.
    // Stored data depends on this arithmetic, so it is pinned here.
    EXPECT_EQ(back.transformed(), QByteArray(1, '\0'));

    Tencode clamped;
    clamped.setMoveNumber(500);
    clamped.setDecimalOut(false);
    clamped.setSequence("3");
    clamped.setText("\x01");
    // 0x65 is 101 = 1 + 100: a shift of 500 is cut to 100 before it is added, not wrapped.
    EXPECT_EQ(clamped.transformed(), QByteArray(1, '\x65'));
}

TEST(LoginData, RoundTripKeepsNoPasswordInAnyReversibleForm) {
    const QString hash = hashPassword(QStringLiteral("Tajne-Haslo-1"));
    const QString stored = *storeLoginData(QStringLiteral("jan"), RightsLevel::Editing, hash);
    EXPECT_LE(stored.size(), 255);
    // Undoing the scrambling yields the whole record as text, which is where a password kept in
    // plain form would show.
    const QByteArray plain = unscrambleLoginData(stored);
    EXPECT_FALSE(plain.contains("Tajne-Haslo-1"));
    const auto read = readLoginData(stored);
    ASSERT_TRUE(read);
    // The name comes back upper-cased, while the password below stays sensitive to case.
    EXPECT_EQ(read->login, QStringLiteral("JAN"));
    EXPECT_EQ(read->level, RightsLevel::Editing);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Tajne-Haslo-1"), read->passwordHash));
    EXPECT_FALSE(verifyPassword(QStringLiteral("tajne-haslo-1"), read->passwordHash));
}

TEST(LoginData, RowsWithoutUsableLoginDataAreRecognised) {
    EXPECT_FALSE(readLoginData(QStringLiteral(" ??? ")));
    EXPECT_FALSE(readLoginData(QStringLiteral("0a1b2c3d"))); // another key's scrambling
    const auto withoutPassword = readLoginData(
        *storeLoginData(QStringLiteral("JAN"), RightsLevel::Administrator, QString()));
    // A missing password is not a damaged record: name and level are still read, and the empty
    // hash says that there is no password.
    ASSERT_TRUE(withoutPassword);
    EXPECT_TRUE(withoutPassword->passwordHash.isEmpty());
    // An unknown rights letter falls back to Viewing, so a damaged record does not raise anyone's
    // rights.
    EXPECT_EQ(rightsFromLetter(QLatin1Char('x')), RightsLevel::Viewing);
    // An empty password gives an empty hash, the same value that marks a person without a
    // password.
    EXPECT_EQ(hashPassword(QString()), QString());
}

TEST(PasswordHash, StoredHashesOfAnUnacceptedCostAreRefused) {
    // The hash has four parts joined by "$", and the second is the number of rounds. Swapping only
    // that part tests the accepted range without computing a hash for each case.
    const QStringList parts = hashPassword(QStringLiteral("x")).split(QLatin1Char('$'));
    ASSERT_EQ(parts.size(), 4);
    // Both limits belong to the range: 210000 and 2000000 pass, 209999 and 2000001 do not.
    const std::pair<int, bool> cases[] = {
        {1, false}, {209999, false}, {210000, true}, {2000000, true}, {2000001, false}};
    for (const auto& [iterations, accepted] : cases) {
        const QString hash =
            QStringList{parts[0], QString::number(iterations), parts[2], parts[3]}.join(
                QLatin1Char('$'));
        EXPECT_EQ(isPasswordHash(hash), accepted) << iterations;
    }
    // A genuine hash of too few rounds logs nobody in; the person stored with
    // it keeps the login name and has no password.
    const QString weak = hashPassword(QStringLiteral("Haslo-1"), 1000);
    EXPECT_FALSE(verifyPassword(QStringLiteral("Haslo-1"), weak));
    const auto read =
        readLoginData(*storeLoginData(QStringLiteral("jan"), RightsLevel::Administrator, weak));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->login, QStringLiteral("JAN"));
    EXPECT_TRUE(read->passwordHash.isEmpty());
}

TEST(LoginData, ALoginNameThatWouldNotReadBackUnchangedIsRefused) {
    // "ł" first meets the key's first byte and comes out of the scrambling
    // as a zero; "Ø" has no place in the 8-bit code page.
    const std::pair<const char*, bool> cases[] = {
        {"jan", true}, {"Łukasz", true}, {"Żaneta", true}, {"łukasz", false}, {"Ørjan", false}};
    for (const auto& [typed, kept] : cases) {
        const QString login = QString::fromUtf8(typed);
        const Result<QString> stored = storeLoginData(login, RightsLevel::Editing, QString());
        ASSERT_EQ(stored.ok(), kept) << typed;
        if (kept)
            EXPECT_EQ(readLoginData(*stored)->login, normalisedLogin(login)) << typed;
        else
            EXPECT_TRUE(stored.error().contains(login)) << typed;
    }
}

TEST_F(StoredPersons, ALoginNameThatWouldNotReadBackUnchangedIsNotStored) {
    EXPECT_FALSE(store.addPerson(personEdit("łukasz", RightsLevel::Editing, std::nullopt)));
    const int id = *store.addPerson(personEdit("Łukasz", RightsLevel::Editing, std::nullopt));
    // An update must apply the same check as an add; otherwise a stored name could be edited into
    // one that no longer reads back.
    EXPECT_FALSE(store.updatePerson(id, personEdit("łukasz", RightsLevel::Editing, std::nullopt)));
    const std::vector<TDaneOsoby> persons = store.loadPersons();
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].login, QStringLiteral("ŁUKASZ"));
}

TEST(SecurityOptions, RecordRoundTripAndDamagedRecords) {
    // The fixed seed makes a failure repeatable, while the generator moves on between draws, so
    // each record is built from different random numbers and must still decode to the same
    // options.
    QRandomGenerator random(42);
    for (const SecurityOptions options :
         {SecurityOptions{true, false, true}, SecurityOptions{false, true, false},
          SecurityOptions{false, false, false}}) {
        for (int draw = 0; draw < 20; ++draw) {
            const QByteArray record = encodeSecurityOptions(options, random);
            ASSERT_EQ(record.size(), 128);
            EXPECT_EQ(decodeSecurityOptions(record), options);
        }
    }
    // A record one byte short, or one with an out-of-range first byte, decodes to the default
    // options instead of failing.
    EXPECT_EQ(decodeSecurityOptions(QByteArray(127, '\0')), SecurityOptions{});
    QByteArray outOfRange(128, '\0');
    outOfRange[0] = 28;
    EXPECT_EQ(decodeSecurityOptions(outOfRange), SecurityOptions{});
}

TEST(Credentials, NameUpperCasedAndTrimmedPasswordExactFirstMatchWins) {
    TListaOsob persons;
    const QString hash = hashPassword(QStringLiteral("Haslo"));
    // Two persons share the name JAN and the password but differ in rights. The expected index 1,
    // id 5 and Editing show that the earlier one wins, even though the later one has higher
    // rights.
    persons.setPersons({person(3, "EWA", hashPassword(QStringLiteral("x")), RightsLevel::Viewing),
                        person(5, "JAN", hash, RightsLevel::Editing),
                        person(6, "JAN", hash, RightsLevel::Administrator)});
    const BuiltInAccounts none;
    for (const char* typed : {"jan ", "JAN", " Jan"}) {
        ASSERT_TRUE(
            persons.checkCredentials(QString::fromUtf8(typed), QStringLiteral("Haslo"), none))
            << typed;
        EXPECT_EQ(persons.zalogowany_id(), 5);
        EXPECT_EQ(persons.zalogowany_indeks(), 1);
        EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Editing);
    }
    EXPECT_FALSE(persons.checkCredentials(QStringLiteral("jan"), QStringLiteral("haslo"), none));
    // An empty password does not log in a person who has one.
    EXPECT_FALSE(persons.checkCredentials(QStringLiteral("jan"), QString(), none));
    // A refused check keeps whoever was logged in.
    EXPECT_EQ(persons.zalogowany_id(), 5);
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Editing);
}

TEST(Credentials, BuiltInAccountsWorkOnlyWhenConfigured) {
    TListaOsob persons;
    persons.setPersons(
        {person(5, "ADMIN", hashPassword(QStringLiteral("p")), RightsLevel::Viewing)});
    // With no built-in accounts, "admin" is an ordinary person of that name and gets only the
    // stored Viewing rights.
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("admin"), QStringLiteral("p"), {}));
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Viewing);
    EXPECT_FALSE(persons.checkCredentials(QStringLiteral("serwis"), QStringLiteral("s"), {}));

    // The administrator's hash comes first, then the service account's name and hash. The
    // administrator account has no name here because it always answers to "admin".
    const BuiltInAccounts builtIn{hashPassword(QStringLiteral("p")), QStringLiteral("serwis"),
                                  hashPassword(QStringLiteral("s"))};
    // The administrator account overrides a person of lower rights with the same credentials.
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("admin"), QStringLiteral("p"), builtIn));
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Administrator);
    // A built-in account has no row in OSOBY, so the logged-in id is 0.
    EXPECT_EQ(persons.zalogowany_id(), 0);
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("SERWIS"), QStringLiteral("s"), builtIn));
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Administrator);
}

TEST(Credentials, LoginIsRequiredOnlyWhileAnAdministratorCanPassIt) {
    TListaOsob persons;
    EXPECT_FALSE(persons.loginRequired());
    // Neither person can pass as administrator: EWA has a password but lower rights, JAN has the
    // rights but no password. Requiring a login here would lock everybody out of administration.
    persons.setPersons({person(1, "EWA", hashPassword(QStringLiteral("p")), RightsLevel::Editing),
                        person(2, "JAN", QString(), RightsLevel::Administrator)});
    EXPECT_FALSE(persons.loginRequired());
    persons.setPersons(
        {person(1, "EWA", hashPassword(QStringLiteral("p")), RightsLevel::Administrator)});
    EXPECT_TRUE(persons.loginRequired());
    // The first option is the login switch; off, it wins even when an administrator with a
    // password exists.
    persons.setOptions({false, true, true});
    EXPECT_FALSE(persons.loginRequired());
}

TEST(Credentials, AnUnknownNameTakesAsLongAsAKnownOne) {
    TListaOsob persons;
    persons.setPersons(
        {person(1, "JAN", hashPassword(QStringLiteral("Haslo")), RightsLevel::Editing),
         person(2, "EWA", QString(), RightsLevel::Editing)});
    // The fastest of three attempts is kept, because other load on the machine can only lengthen a
    // run, not shorten it.
    const auto fastest = [&persons](const char* name) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            QElapsedTimer timer;
            timer.start();
            EXPECT_FALSE(
                persons.checkCredentials(QString::fromUtf8(name), QStringLiteral("zle"), {}));
            best = std::min(best, timer.nsecsElapsed());
        }
        return best;
    };
    // A known name with a wrong password costs one full hash computation and sets the measure. The
    // names compared with it have no hash to check: "nikt" is nobody, "ewa" has no password and
    // "admin" is not configured.
    const qint64 known = fastest("jan");
    // Half leaves room for a busy machine; without a hash the check would take
    // thousands of times less.
    for (const char* name : {"nikt", "ewa", "admin"})
        EXPECT_GT(fastest(name), known / 2) << name;
}

TEST(Credentials, UnreadablePersonsLeaveViewingRightsUntilALogin) {
    TListaOsob persons;
    persons.workViewingOnly();
    // An empty list normally requires no login, which would leave the program open when the
    // persons could not be read. This mode requires one regardless.
    EXPECT_TRUE(persons.loginRequired());
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Viewing);
    const BuiltInAccounts builtIn{hashPassword(QStringLiteral("p")), QString(), QString()};
    EXPECT_TRUE(persons.checkCredentials(QStringLiteral("admin"), QStringLiteral("p"), builtIn));
    EXPECT_EQ(persons.zalogowany_poziom(), RightsLevel::Administrator);
}

TEST_F(StoredPersons, TheLastAdministratorWhoCanLogInStaysWhileLoginIsOn) {
    const int anna =
        *store.addPerson(personEdit("anna", RightsLevel::Administrator, QStringLiteral("Anna-1")));
    // An administrator without a password cannot log in and does not count.
    const int jan = *store.addPerson(personEdit("jan", RightsLevel::Administrator, std::nullopt));

    // Without a TA row login is on.
    const Status demoted =
        store.updatePerson(anna, personEdit("anna", RightsLevel::Editing, std::nullopt));
    ASSERT_FALSE(demoted);
    EXPECT_TRUE(demoted.error().startsWith(
        QStringLiteral("To jedyny administrator z hasłem, a logowanie do programu jest włączone")));
    EXPECT_FALSE(store.deletePerson(anna));
    TListaOsob list;
    list.setPersons(store.loadPersons());
    EXPECT_TRUE(list.loginRequired());
    // Read back from the database, the refused edit and delete must have changed nothing.
    EXPECT_EQ(list.personRecord(anna).uprawnienia, RightsLevel::Administrator);
    // Jan may go although he is an administrator, since he has no password and anna remains.
    EXPECT_TRUE(store.deletePerson(jan));

    // A second administrator with a password lets the first one go.
    const int ewa =
        *store.addPerson(personEdit("ewa", RightsLevel::Administrator, QStringLiteral("Ewa-1")));
    EXPECT_TRUE(store.updatePerson(anna, personEdit("anna", RightsLevel::Editing, std::nullopt)));
    // After anna's demotion ewa is the last one who counts, so the protection has moved to her.
    EXPECT_FALSE(store.deletePerson(ewa));
    // With login off the last one may go too.
    store.saveSecurityOptions({false, true, true});
    EXPECT_TRUE(store.deletePerson(ewa));
    EXPECT_EQ(store.loadPersons().size(), 1u);
}

TEST_F(StoredPersons, PersonsAreAddedEditedAndDeletedWithTheirLoginData) {
    const int id = *store.addPerson({QStringLiteral("Anna"), QStringLiteral("Żak"),
                                     QStringLiteral("analityk"), QStringLiteral("anna"),
                                     RightsLevel::Administrator, QStringLiteral("Start-123")});
    {
        // The store always writes login data, so a person without any has to be inserted by hand.
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, IMIE, NAZWISKO, DANE) "
                                                "VALUES (900, 'Stary', 'Wpis', :D)"))
                        .bind(QStringLiteral("D"), kNoLoginData));
        write.commit();
    }
    std::vector<TDaneOsoby> persons = store.loadPersons();
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].login, QStringLiteral("ANNA"));
    EXPECT_EQ(persons[0].nazwisko, QStringLiteral("Żak"));
    // Without login data the name is made from the first name, "Stary" giving "STARY", with no
    // password and Viewing rights.
    EXPECT_EQ(persons[1].login, QStringLiteral("STARY"));
    EXPECT_TRUE(persons[1].passwordHash.isEmpty());
    EXPECT_EQ(persons[1].uprawnienia, RightsLevel::Viewing);

    // An edit without a new password keeps the old one. With login off the
    // only administrator may be demoted.
    store.saveSecurityOptions({false, true, true});
    ASSERT_TRUE(
        store.updatePerson(id, {QStringLiteral("Anna"), QStringLiteral("Nowak"), QString(),
                                QStringLiteral("anna"), RightsLevel::Editing, std::nullopt}));
    TListaOsob list;
    list.setPersons(store.loadPersons());
    // A working login with the original password proves that the old hash was carried into the
    // rewritten record, and the level shows that the edit itself took effect.
    EXPECT_TRUE(list.checkCredentials(QStringLiteral("ANNA"), QStringLiteral("Start-123"), {}));
    EXPECT_EQ(list.zalogowany_poziom(), RightsLevel::Editing);

    // The column is read past the store, to look at the stored text itself, first as it is and
    // then unscrambled.
    QSqlQuery raw = db->select(SqlStatement(QStringLiteral("SELECT DANE FROM OSOBY WHERE ID = :ID"))
                                   .bind(QStringLiteral("ID"), id));
    ASSERT_TRUE(raw.next());
    const QString stored = raw.value(0).toString();
    EXPECT_FALSE(stored.contains(QStringLiteral("Start-123")));
    EXPECT_FALSE(
        QString::fromLatin1(unscrambleLoginData(stored)).contains(QStringLiteral("Start-123")));

    EXPECT_EQ(store.countStudies(id), 0);
    ASSERT_TRUE(store.deletePerson(900));
    EXPECT_EQ(store.loadPersons().size(), 1u);
}

TEST_F(StoredPersons, StudiesCountTheStudyPersonAndTheAnalystsOfMeasurements) {
    // Study 1 belongs to person 1 and has measurements by persons 1 and 2;
    // study 2 belongs to person 3 and has a measurement by person 2.
    {
        WriteTransaction write(*db);
        for (const char* sql :
             {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
              "INSERT INTO METODYKI (ID, ID_WSK) VALUES (1, 1)",
              "INSERT INTO OSOBY (ID, IMIE) VALUES (1, 'Ewa')",
              "INSERT INTO OSOBY (ID, IMIE) VALUES (2, 'Adam')",
              "INSERT INTO OSOBY (ID, IMIE) VALUES (3, 'Jan')",
              "INSERT INTO OSOBY (ID, IMIE) VALUES (4, 'Ola')",
              "INSERT INTO BADANIA (ID, ID_WSK, ID_METODY, ID_OSOBY) VALUES (1, 1, 1, 1)",
              "INSERT INTO BADANIA (ID, ID_WSK, ID_METODY, ID_OSOBY) VALUES (2, 1, 1, 3)",
              "INSERT INTO OZNACZENIA (ID_BAD, NR, ID_OSOBY) VALUES (1, 1, 1)",
              "INSERT INTO OZNACZENIA (ID_BAD, NR, ID_OSOBY) VALUES (1, 2, 2)",
              "INSERT INTO OZNACZENIA (ID_BAD, NR, ID_OSOBY) VALUES (1, 3, 2)",
              "INSERT INTO OZNACZENIA (ID_BAD, NR, ID_OSOBY) VALUES (2, 1, 2)"})
            db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }
    // Studies are counted once each, however the person is linked to them. Person 1 is both owner
    // and analyst of study 1 and counts 1; person 2 has three measurements in two studies and
    // counts 2.
    const struct {
        int person;
        int studies;
    } cases[] = {{1, 1}, {2, 2}, {3, 1}, {4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(store.countStudies(c.person), c.studies) << "person " << c.person;
}

// The delete itself counts the references, so a reference added after the window's own count
// (from another workstation) still keeps the person.
TEST_F(StoredPersons, ADeleteIsRefusedWhileAnythingStillNamesThePerson) {
    // Each statement is committed at once, so the store's delete, which runs in its own
    // transaction, sees the row.
    const auto run = [this](const char* sql) {
        WriteTransaction write(*db);
        db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    };
    for (const char* sql :
         {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
          "INSERT INTO METODYKI (ID, ID_WSK) VALUES (1, 1)",
          "INSERT INTO OSOBY (ID, IMIE) VALUES (1, 'Ewa')",
          "INSERT INTO OSOBY (ID, IMIE, NAZWISKO) VALUES (5, 'Ola', 'Nowak')",
          "INSERT INTO BADANIA (ID, ID_WSK, ID_METODY, ID_OSOBY) VALUES (1, 1, 1, 1)",
          "INSERT INTO GRUPY (ID, ID_WSK) VALUES (1, 1)"})
        run(sql);
    // Each of the three study links points to study 1 alone, hence the count of 1 in the message.
    const QString inStudy = QStringLiteral("Ola Nowak uczestniczył(a) w 1 badaniach");
    const struct {
        const char* add;
        const char* remove;
        QString refusal;
    } cases[] = {
        {"INSERT INTO OBLICZX (ID, ID_BAD, ID_OSOBY) VALUES (1, 1, 5)", "DELETE FROM OBLICZX",
         inStudy},
        {"INSERT INTO SKLADN_GRUP (ID_GRUPY, ID_WSK, ID_KARTY, ID_OSOBY) VALUES (1, 1, 1, 5)",
         "DELETE FROM SKLADN_GRUP", inStudy},
        {"INSERT INTO OZNACZENIA (ID_BAD, NR, ID_OSOBY) VALUES (1, 1, 5)", "DELETE FROM OZNACZENIA",
         inStudy},
        {"INSERT INTO AKCJE (KOD, OPIS, ID_OSOBY) VALUES (900, 'Zmiana', 5)",
         "DELETE FROM AKCJE WHERE KOD = 900",
         QStringLiteral("Ola Nowak jest zapisany(a) w dzienniku zmian bazy danych")},
    };
    for (const auto& c : cases) {
        run(c.add);
        const Status refused = store.deletePerson(5);
        ASSERT_FALSE(refused) << c.add;
        EXPECT_EQ(refused.error(), c.refusal) << c.add;
        EXPECT_EQ(store.loadPersons().size(), 2u) << c.add;
        // The reference is taken away before the next case, so that each refusal has a single
        // cause and the count stays 1.
        run(c.remove);
    }
    EXPECT_EQ(store.countStudies(5), 0);
    ASSERT_TRUE(store.deletePerson(5));
    EXPECT_EQ(store.loadPersons().size(), 1u);
}

TEST_F(StoredPersons, PasswordChangeAndAFailedWriteKeepingTheOldPassword) {
    const int id =
        *store.addPerson({QStringLiteral("Jan"), QStringLiteral("Kos"), QString(),
                          QStringLiteral("jan"), RightsLevel::Editing, QStringLiteral("stare")});
    store.changePassword(id, QStringLiteral("nowe"));
    TListaOsob list;
    list.setPersons(store.loadPersons());
    EXPECT_TRUE(list.checkCredentials(QStringLiteral("jan"), QStringLiteral("nowe"), {}));
    EXPECT_FALSE(list.checkCredentials(QStringLiteral("jan"), QStringLiteral("stare"), {}));

    // A trigger refusing every change of OSOBY makes the write fail.
    for (const char* sql :
         {"CREATE EXCEPTION BLOKADA 'zablokowane'",
          "CREATE TRIGGER TRG_BLOKADA FOR OSOBY BEFORE UPDATE AS BEGIN EXCEPTION BLOKADA; END"}) {
        WriteTransaction write(*db);
        db->execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }
    // A database failure is thrown, unlike a refused edit or delete, which comes back as a failed
    // Status.
    EXPECT_THROW(store.changePassword(id, QStringLiteral("trzecie")), DatabaseError);
    // The list is loaded again so that the check uses what the database holds after the failure,
    // not the copy from before.
    list.setPersons(store.loadPersons());
    EXPECT_TRUE(list.checkCredentials(QStringLiteral("jan"), QStringLiteral("nowe"), {}));
    // The failed write leaves its statement in this file in the database folder, so the password
    // value must appear there only as asterisks.
    QFile dump(database.folder() + QStringLiteral("/zapis_hasla.sql"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray dumped = dump.readAll();
    EXPECT_TRUE(dumped.contains("********"));
    EXPECT_FALSE(dumped.contains("trzecie"));
}

TEST_F(StoredPersons, SecurityOptionsRoundTripThroughTheDatabase) {
    // A new database has no TA row, and reading then gives the default options.
    EXPECT_EQ(store.readSecurityOptions(), SecurityOptions{});
    store.saveSecurityOptions({true, false, true});
    // The second save differs from the first in every option, so a value left over from the first
    // would show in the comparison.
    store.saveSecurityOptions({false, true, false});
    EXPECT_EQ(store.readSecurityOptions(), (SecurityOptions{false, true, false}));
    QSqlQuery rows = db->select(SqlStatement(QStringLiteral("SELECT COUNT(*) FROM TA")));
    ASSERT_TRUE(rows.next());
    // Saving replaces the row instead of adding one; with two rows it would be unclear which one
    // counts.
    EXPECT_EQ(rows.value(0).toInt(), 1);
}
