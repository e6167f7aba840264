/*
 * Draws charts through the wykres subcommand in-process and judges them by the saved picture: that
 * it decodes, has the size asked for and the user's colour, or is not there after a refusal. The
 * first fixture feeds points as text on standard input, the second takes them from a stored study;
 * both redirect the user's folders, so the settings of whoever runs the tests play no part. The
 * kind of chart and the type of data are separate options, and several tests turn on which pairs
 * go together. Refused input ends with kExitBadInput, a chart that cannot be made or saved with
 * kExitFailed.
 */
#include "../app/StoredCurveFixture.h"
#include "RunCommand.h"
#include "TempUserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using namespace lomira::cli;

namespace {

using Outcome = lomira::test::CommandOutcome;

// Six points with a slope near 0.2 and a little scatter, so that the residuals are not all zero:
// the reading rises by 0.196 over the first step and by 0.187 over the second.
const QString kPunkty = QStringLiteral("0 0,012\n1 0,208\n2 0,395\n3 0,611\n4 0,798\n5 1,004\n");
// A card with one reading to a line.
const QString kKarta = QStringLiteral("10,1\n9,8\n10,4\n10,0\n9,6\n10,3\n");
const QString kPowtorzone = QStringLiteral("10,1 10,3\n9,8 9,7\n10,4 10,1\n10,0 10,2\n");
// Three figures to a line, the third close to the sum of the first two: 1 + 2 = 3 against 3.05.
const QString kOdzysk = QStringLiteral("1 1 1,98\n1 2 3,05\n1 3 3,96\n1 4 5,02\n");

// Charts drawn with the settings of an empty configuration folder, saved in a folder of
// their own.
class WykresCommand : public ::testing::Test {
protected:
    // Names a path in the test's own folder and creates nothing, so a file found there later was
    // written by the command.
    QString out(const QString& name) const { return m_out.filePath(name); }

    // Puts "wykres" in front of `args`; `input` is read when the arguments name "-" as the points
    // file.
    Outcome Wykres(const QStringList& args, const QString& input = QString()) {
        return lomira::test::RunCommand(QStringLiteral("wykres"), args, input);
    }

    // Open to the tests, unlike the output folder, because one of them writes a settings file into
    // the redirected configuration folder.
    lomira::test::TempUserFolders m_userFolders;

private:
    QTemporaryDir m_out;
};

// A file that cannot be opened gives empty bytes. These are no valid PNG, SVG or PDF, so the check
// that follows fails without a separate test for the file.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's extension alone chooses the format, as no option names it. Eight cases in three
// formats make 24 runs.
TEST_F(WykresCommand, WritesEveryKindInEveryFormat) {
    struct Case {
        QStringList args;
        QString input;
    };
    // The kind and the type are paired on purpose: cusum is a kind of chart drawn from shewhart
    // data, and rozstep needs no --typ. --wzor 5 repeats the curve with another formula than the
    // default.
    const Case cases[] = {
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa")}, kPunkty},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--wzor"),
          QStringLiteral("5")},
         kPunkty},
        {{QStringLiteral("--rodzaj"), QStringLiteral("reszty")}, kPunkty},
        {{QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("--typ"),
          QStringLiteral("shewhart")},
         kKarta},
        {{QStringLiteral("--rodzaj"), QStringLiteral("cusum"), QStringLiteral("--typ"),
          QStringLiteral("shewhart")},
         kKarta},
        {{QStringLiteral("--rodzaj"), QStringLiteral("rozstep")}, kPowtorzone},
        {{QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("--typ"),
          QStringLiteral("powtorzone")},
         kPowtorzone},
        {{QStringLiteral("--rodzaj"), QStringLiteral("odzysk")}, kOdzysk},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const char* format : {"png", "svg", "pdf"}) {
            // The counter runs on across cases and formats, from w1.png to w24.pdf, so one run's
            // picture can never stand in for another's.
            const QString path = out(QStringLiteral("w%1.%2").arg(++n).arg(QLatin1String(format)));
            const Outcome o = Wykres(c.args + QStringList{QStringLiteral("-"), path}, c.input);
            SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " " + format);
            ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
            const QByteArray bytes = Contents(path);
            // Naming "PNG" holds the decoder to that format, so a picture of another kind under a
            // .png name would not pass.
            if (QLatin1String(format) == QLatin1String("png"))
                EXPECT_FALSE(QImage::fromData(bytes, "PNG").isNull());
            else if (QLatin1String(format) == QLatin1String("svg"))
                EXPECT_TRUE(QSvgRenderer(bytes).isValid());
            else
                EXPECT_TRUE(bytes.startsWith("%PDF"));
        }
    }
}

// --szer and --wys mean pixels in a PNG and the document's default size in an SVG. The two sizes
// differ in width and height, so swapped sides would show.
TEST_F(WykresCommand, PictureOfTheSizeAsked) {
    const QString png = out(QStringLiteral("k.png"));
    Outcome o = Wykres({QStringLiteral("--rodzaj"), QStringLiteral("krzywa"),
                        QStringLiteral("--szer"), QStringLiteral("640"), QStringLiteral("--wys"),
                        QStringLiteral("480"), QStringLiteral("-"), png},
                       kPunkty);
    ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(640, 480));

    const QString svg = out(QStringLiteral("k.svg"));
    o = Wykres({QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--szer"),
                QStringLiteral("300"), QStringLiteral("--wys"), QStringLiteral("200"),
                QStringLiteral("-"), svg},
               kPunkty);
    ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
    const QSvgRenderer renderer(Contents(svg));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(300, 200));
}

// The chart's own settings file of the user shapes the picture, as in the program.
TEST_F(WykresCommand, UsesTheUsersChartSettings) {
    // Stops the test before it writes anything unless the settings folder lies in the temporary
    // one; otherwise the next lines could overwrite a real user's settings.
    ASSERT_TRUE(m_userFolders.folders().UserSettingsFolder().startsWith(m_userFolders.root()));
    // The name is appended with no separator, so it relies on the folder's path ending in one.
    QFile ini(m_userFolders.folders().UserSettingsFolder() + QStringLiteral("wykrshew.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The red part is in the lowest byte: 65535 = 0x00FFFF is red 255, green 255 and blue 0. Read
    // in the order red, green, blue it would come out cyan.
    ini.write("[PANEL]\r\nBACKGROUND_COLOR=65535\r\n"); // yellow, as the platform writes it
    // Closing flushes the text to disk, which has to happen before the command reads the file.
    ini.close();
    const QString png = out(QStringLiteral("karta.png"));
    const Outcome o =
        Wykres({QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("--typ"),
                QStringLiteral("shewhart"), QStringLiteral("--szer"), QStringLiteral("500"),
                QStringLiteral("--wys"), QStringLiteral("500"), QStringLiteral("-"), png},
               kKarta);
    ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
    const QImage image(png);
    // Looks at every tenth pixel of the middle row, 50 samples in a picture 500 wide. Other parts
    // of the chart may cover some of them, so 11 yellow ones are enough. A picture that did not
    // load has width 0 and fails.
    int yellow = 0;
    for (int x = 0; x < image.width(); x += 10)
        yellow += image.pixelColor(x, image.height() / 2) == QColor(Qt::yellow) ? 1 : 0;
    EXPECT_GT(yellow, 10);
}

TEST_F(WykresCommand, RefusesBadInputWithExitTwo) {
    struct Case {
        QStringList args;
        // A piece of the expected message. Each case ends with the same exit code, so this piece
        // is what ties the refusal to its own reason.
        const char* message;
    };
    const QString png = out(QStringLiteral("x.png"));
    // Many rows are a valid call with one thing wrong: an unknown kind, one side of the size
    // without the other, a size for a PDF, a width of 0. Others join options that do not belong
    // together, such as --typ with krzywa or shewhart with rozstep. A card read from points has to
    // be told its --typ, and cusum is refused as a type because it is a kind.
    const Case cases[] = {
        {{QStringLiteral("-"), png}, "--rodzaj"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("kolo"), QStringLiteral("-"), png},
         "--rodzaj"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("-"),
          out(QStringLiteral("x.gif"))},
         ".png, .svg albo .pdf"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa")}, "WYJSCIE"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--szer"),
          QStringLiteral("300"), QStringLiteral("-"), png},
         "--szer i --wys"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--szer"),
          QStringLiteral("300"), QStringLiteral("--wys"), QStringLiteral("300"),
          QStringLiteral("-"), out(QStringLiteral("x.pdf"))},
         "PDF"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--szer"),
          QStringLiteral("0"), QStringLiteral("--wys"), QStringLiteral("300"), QStringLiteral("-"),
          png},
         "Szerokość"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--wzor"),
          QStringLiteral("9"), QStringLiteral("-"), png},
         "Wzór"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--typ"),
          QStringLiteral("shewhart"), QStringLiteral("-"), png},
         "--typ dotyczy"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("--wzor"),
          QStringLiteral("1"), QStringLiteral("--typ"), QStringLiteral("shewhart"),
          QStringLiteral("-"), png},
         "--wzor"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("rozstep"), QStringLiteral("--typ"),
          QStringLiteral("shewhart"), QStringLiteral("-"), png},
         "powtorzone"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("--typ"),
          QStringLiteral("cusum"), QStringLiteral("-"), png},
         "--rodzaj cusum"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("karta"), QStringLiteral("-"), png}, "--typ"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), out(QStringLiteral("brak.txt")),
          png},
         "Nie można otworzyć"},
        {{QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("--nic"),
          QStringLiteral("-"), png},
         "--nic"},
    };
    for (const Case& c : cases) {
        // These points draw a curve without trouble in the tests above, so a refusal comes from
        // the arguments and not from the data.
        const Outcome o = Wykres(c.args, kPunkty);
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(o.code, kExitBadInput);
        EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
        // The runs share this path, so a picture left by one of them would also fail the cases
        // after it.
        EXPECT_FALSE(QFile::exists(png));
    }
}

// The points lie exactly on y = 2x, so each residual is 0: at x = 3 it is 6 - 2 * 3. The input
// itself can be read, hence kExitFailed and not kExitBadInput.
TEST_F(WykresCommand, ChartThatCannotBeComputedIsNotWritten) {
    const QString png = out(QStringLiteral("r.png"));
    const Outcome o =
        Wykres({QStringLiteral("--rodzaj"), QStringLiteral("reszty"), QStringLiteral("-"), png},
               QStringLiteral("1 2\n2 4\n3 6\n"));
    EXPECT_EQ(o.code, kExitFailed);
    EXPECT_TRUE(o.err.contains(QStringLiteral("Nie można sporządzić wykresu reszt")))
        << o.err.toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

// The curve can be computed here and only saving fails, so each of the three formats has to report
// the missing folder.
TEST_F(WykresCommand, APictureForAMissingFolderFailsWithThePolishReasonAndNoFile) {
    const QString folder = out(QStringLiteral("brak"));
    for (const char* name : {"/k.png", "/k.svg", "/k.pdf"}) {
        const QString picture = folder + QString::fromUtf8(name);
        const Outcome o = Wykres(
            {QStringLiteral("--rodzaj"), QStringLiteral("krzywa"), QStringLiteral("-"), picture},
            kPunkty);
        EXPECT_EQ(o.code, kExitFailed) << name;
        // Only the end of the message is fixed, the reason with the folder's name; what comes
        // before it is left open.
        EXPECT_TRUE(o.err.endsWith(
            QStringLiteral("folder %1 nie istnieje\n").arg(QDir::toNativeSeparators(folder))))
            << o.err.toStdString();
        // Looks for the folder and not the picture, since the command must not create it either.
        EXPECT_FALSE(QFileInfo::exists(folder)) << name;
    }
}

// The base fixture supplies `database` and `krzywa`. The redirected folders are a member of the
// derived class, so they are set up after the base object is constructed and put back before it is
// destroyed.
class WykresZBazy : public lomira::test::StoredCurveFixture {
protected:
    lomira::test::TempUserFolders m_userFolders;
};

TEST_F(WykresZBazy, StoredCurveAndItsResiduals) {
    QTemporaryDir folder;
    for (const char* rodzaj : {"krzywa", "reszty"}) {
        const QString png = folder.filePath(QString::fromLatin1(rodzaj) + QStringLiteral(".png"));
        // --baza and --id take the place of the points file, so the picture's path is the only
        // argument without an option.
        const Outcome o = lomira::test::RunCommand(
            QStringLiteral("wykres"),
            {QStringLiteral("--rodzaj"), QString::fromLatin1(rodzaj), QStringLiteral("--baza"),
             database.path(), QStringLiteral("--id"), QStringLiteral("15"), png});
        ASSERT_EQ(o.code, kExitOk) << o.err.toStdString();
        EXPECT_FALSE(QImage(png).isNull());
    }
    // The database opens but holds no study number 8. That is bad input, as a wrong argument would
    // be.
    const Outcome missing =
        lomira::test::RunCommand(QStringLiteral("wykres"),
                                 {QStringLiteral("--rodzaj"), QStringLiteral("krzywa"),
                                  QStringLiteral("--baza"), database.path(), QStringLiteral("--id"),
                                  QStringLiteral("8"), folder.filePath(QStringLiteral("x.png"))});
    EXPECT_EQ(missing.code, kExitBadInput);
}

TEST_F(WykresZBazy, ACardChartOfAStoredCardTakesItsTypeAndACurveHasNone) {
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("karta.png"));
    // The same arguments serve both runs, with no --typ, so the different results can come only
    // from what is stored under number 15.
    const QStringList args{QStringLiteral("--rodzaj"),
                           QStringLiteral("karta"),
                           QStringLiteral("--baza"),
                           database.path(),
                           QStringLiteral("--id"),
                           QStringLiteral("15"),
                           png};
    const Outcome curve = lomira::test::RunCommand(QStringLiteral("wykres"), args);
    EXPECT_EQ(curve.code, kExitBadInput);
    EXPECT_EQ(curve.err,
              QStringLiteral("Badanie numer 15 nie jest kartą kontrolną ani badaniem odzysku.\n"));
    // Makes sure the first run left no picture, so the one loaded at the end comes from the
    // second.
    EXPECT_FALSE(QFile::exists(png));

    // Turns the stored curve into a card by changing the type of the object in memory and saving
    // it under the same number. The save is needed because the command reads the study from the
    // database and never sees this object.
    krzywa->typ_danych = cShewhart;
    ASSERT_TRUE(krzywa->Zapis_bad(15));
    const Outcome card = lomira::test::RunCommand(QStringLiteral("wykres"), args);
    // A card read from points is refused without --typ, while a stored one succeeds because its
    // type comes with the study.
    ASSERT_EQ(card.code, kExitOk) << card.err.toStdString();
    EXPECT_FALSE(QImage(png).isNull());
}

} // namespace
