/*
 * Follows ImportKwFile from a text file on disk to rows in a temporary database. The function
 * reads the file into the study object it is given, settles the date, asking a callback if the
 * text is not one, and stores the study under the substance, method and person ids of an
 * ImportTarget. The tests walk through its four outcomes, stored, skipped, unreadable and not
 * stored, and count rows to show that only the first leaves anything behind. The last test covers
 * the file list, the Polish plural and the old dates.
 */
#include "ScriptedPrompt.h"
#include "TempDatabase.h"
#include "base/Cp1250.h"
#include "db/WriteTransaction.h"
#include "db/persons/PersonsStore.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"
#include "exchange/KwImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::test;

namespace {

// ASSERT_TRUE returns from the function it stands in, which is why this helper is void. A failure
// ends only the helper, and the calling test goes on.
void writeFile(const QString& path, const QStringList& lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// A curve with three points of two readings each. In every point line the remark is padded so that
// the readings start in the same column; the last two numbers are the rejection flags, and only
// reading 2 of point 2 is flagged.
QStringList curveFile(const QString& date) {
    return {QStringLiteral("0 2 1 0 0 0"), QStringLiteral("Azotany"), date, QString(),
            QString(), QString(), QStringLiteral("mg/l"), QStringLiteral("Krzywa"),
            QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("3 0 0 0 1"),
            QStringLiteral("1 0.1 1 punkt pierwszy        0.1 0.1 2 0 0"),
            QStringLiteral("2 0.2 2 punkt drugi           0.2 0.3 2 0 1"),
            QStringLiteral("3 0.3 3 punkt trzeci          0.3 0.3 2 0 0")};
}

class KwImport : public ::testing::Test {
protected:
    void SetUp() override {
        db = database.connect(prompt);
        WriteTransaction write(*db);
        db->execute(SqlStatement(QStringLiteral("INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (3, 'Azotany')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (4, 3, 'UV')")));
        db->execute(SqlStatement(QStringLiteral("INSERT INTO OSOBY (ID, NAZWISKO) VALUES (20, 'Nowak')")));
        write.commit();
        // The persons are loaded after the commit and before the study is made, since the study
        // refers to them through studyPersons.
        persons.setPersons(PersonsStore(*db).loadPersons());
        study = std::make_unique<TLomira>(env, *db, studyPersons, absoluteR);
    }
    int stored() { return firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM BADANIA")); }

    ScriptedPrompt prompt;
    TempDatabase database;
    std::unique_ptr<TDataM> db;
    TListaOsob persons;
    ListaOsobPersons studyPersons{persons};
    StudyEnvironment env;
    bool absoluteR = false;
    std::unique_ptr<TLomira> study;
    QTemporaryDir folder;
    // Substance 3, method 4 and person 20, the rows SetUp inserts. They are passed as ids, so the
    // file's own substance name does not choose where the study goes.
    const ImportTarget target{3, 4, 20};
};

TEST_F(KwImport, StoredFileReadsBackUnderTheChosenNames) {
    const QString path = folder.filePath(QStringLiteral("HCl2014.KW"));
    writeFile(path, curveFile(QStringLiteral("2014-03-05")));
    // No date callback is given, as the date in this file can be read and nobody has to be asked.
    const KwFileImport imported = ImportKwFile(*db, *study, path, target, {});
    ASSERT_EQ(imported.outcome, KwFileImport::Outcome::Stored) << imported.reason.toStdString();

    TLomira read(env, *db, studyPersons, absoluteR);
    ASSERT_TRUE(read.Odczyt_bad(imported.id));
    EXPECT_EQ(read.typ_danych, cLomira);
    EXPECT_EQ(read.id_substan, 3);
    EXPECT_EQ(read.id_metody, 4);
    EXPECT_EQ(read.id_osoby, 20);
    EXPECT_EQ(read.data_pocz.date(), QDate(2014, 3, 5));
    // The file knows a single date, which becomes both the start and the end of the study.
    EXPECT_EQ(read.data_kon.date(), QDate(2014, 3, 5));
    EXPECT_EQ(read.Ftytul_osi_x, QStringLiteral("mg/l"));
    ASSERT_EQ(read.ile(), 3);
    ASSERT_EQ(read.ilepowt(), 2);
    EXPECT_EQ(read.Punkt(2).uwagi, QStringLiteral("punkt drugi"));
    EXPECT_DOUBLE_EQ(read.Punkt(2).odczyty[2], 0.3);
    // The flag must survive both steps, from the text to the study and from the study to the
    // database.
    EXPECT_TRUE(read.Punkt(2).odrzuc_odczyt[2]);
    EXPECT_DOUBLE_EQ(read.Punkt(3).wart_x, 3);
}

TEST_F(KwImport, ADateThatIsNoDateIsAskedForAndCancellingSkipsTheFile) {
    const QString path = folder.filePath(QStringLiteral("a.KW"));
    writeFile(path, curveFile(QStringLiteral("wiosna 2014")));
    QStringList asked;
    // The callback receives the file name without its folder and the unreadable date text.
    // Returning no date means cancelling, which skips the file and is not an error.
    const auto cancel = [&asked](const QString& name, const QString& text) -> std::optional<QDate> {
        asked << name << text;
        return std::nullopt;
    };
    EXPECT_EQ(ImportKwFile(*db, *study, path, target, cancel).outcome,
              KwFileImport::Outcome::Skipped);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("a.KW"), QStringLiteral("wiosna 2014")}));
    EXPECT_EQ(stored(), 0);

    const auto answer = [](const QString&, const QString&) -> std::optional<QDate> {
        return QDate(2014, 4, 1);
    };
    // The same file and the same study object are used again, so a skipped import must not stand
    // in the way of a later one.
    const KwFileImport imported = ImportKwFile(*db, *study, path, target, answer);
    ASSERT_EQ(imported.outcome, KwFileImport::Outcome::Stored);
    EXPECT_EQ(stored(), 1);
}

TEST_F(KwImport, AFileThatIsNoStudyStoresNothing) {
    const QString path = folder.filePath(QStringLiteral("zly.KW"));
    // One line that does not start with a type number is refused before the date or the database
    // matter.
    writeFile(path, {QStringLiteral("To nie jest plik badania")});
    const KwFileImport imported = ImportKwFile(*db, *study, path, target, {});
    EXPECT_EQ(imported.outcome, KwFileImport::Outcome::Unreadable);
    EXPECT_EQ(imported.reason, QStringLiteral("zly.KW nie jest plikiem krzywej"));
    EXPECT_EQ(stored(), 0);
}

TEST_F(KwImport, AFailedWriteIsToldApartFromAnUnreadableFileAndLeavesNothing) {
    executeCommitted(*db, QStringLiteral("CREATE EXCEPTION E_TEST 'Zapis odrzucony przez test'"));
    // The trigger sits on the table of the readings, so the failure comes late, after other rows
    // of the study were inserted. Trigger and exception are committed first, so that the import's
    // own transaction meets them.
    executeCommitted(*db, QStringLiteral("CREATE TRIGGER T_TEST FOR POWTORZENIA BEFORE INSERT AS "
                                         "BEGIN EXCEPTION E_TEST; END"));
    const QString path = folder.filePath(QStringLiteral("HCl2014.KW"));
    writeFile(path, curveFile(QStringLiteral("2014-03-05")));
    const KwFileImport imported = ImportKwFile(*db, *study, path, target, {});
    EXPECT_EQ(imported.outcome, KwFileImport::Outcome::NotStored);
    EXPECT_TRUE(imported.reason.contains(QStringLiteral("Zapis odrzucony przez test")))
        << imported.reason.toStdString();
    // The study's row went in before its readings failed: all of it rolled back.
    EXPECT_EQ(stored(), 0);
    // The points went in before the readings as well, so they too must be gone.
    EXPECT_EQ(firstInteger(*db, QStringLiteral("SELECT COUNT(*) FROM OZNACZENIA")), 0);
}

TEST(KwFileList, FilterGetsTheExtensionAndNounsFollowTheCount) {
    QTemporaryDir folder;
    // The txt file fits the pattern HCl* but must never be listed, while kw and KW both count as
    // the extension.
    for (const char* name : {"HCl2014a.KW", "HCl2014b.kw", "NO3.KW", "HCl.txt"})
        writeFile(folder.filePath(QString::fromLatin1(name)), {QStringLiteral("0")});
    const auto names = [&folder](const char* filter) {
        QStringList found;
        for (const QString& path : ListKwFiles(folder.path(), QString::fromLatin1(filter)))
            found << QFileInfo(path).fileName();
        return found;
    };
    // Blanks around the filter are ignored and the extension is added when the filter lacks one. A
    // filter that names the extension, as in the next cases, matches in either letter case.
    EXPECT_EQ(names(" HCl* "), (QStringList{QStringLiteral("HCl2014a.KW"), QStringLiteral("HCl2014b.kw")}));
    EXPECT_EQ(names("*.kw"), (QStringList{QStringLiteral("HCl2014a.KW"), QStringLiteral("HCl2014b.kw"),
                                          QStringLiteral("NO3.KW")}));
    EXPECT_EQ(names("NO3*.Kw"), QStringList{QStringLiteral("NO3.KW")});

    // Polish takes plik for 1 alone and pliki for numbers ending in 2 to 4, except 12 to 14. So 22
    // and 124 give pliki, while 12, 21 and 101 give plików.
    const std::pair<int, const char*> nouns[] = {{1, "plik"},   {2, "pliki"},   {3, "pliki"},
                                                 {5, "plików"}, {7, "plików"},  {12, "plików"},
                                                 {21, "plików"}, {22, "pliki"}, {0, "plików"},
                                                 {101, "plików"}, {124, "pliki"}};
    for (const auto& [count, noun] : nouns)
        EXPECT_EQ(FilesNoun(count), QString::fromUtf8(noun)) << count;
    // Old files also write the date with the day first; text that is no date gives an empty
    // result, which is what makes the import ask.
    EXPECT_EQ(ReadOldDate(QStringLiteral("05.03.2014")), QDate(2014, 3, 5));
    EXPECT_FALSE(ReadOldDate(QStringLiteral("wiosna")).has_value());
}

} // namespace
