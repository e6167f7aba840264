// Writes and checks studies of a database for the fault and load tests in scripts/.
//   lomira-study-writer seed DATABASE COUNT
//       adds a substance, a method, a person and studies 1..COUNT at version 0
//   lomira-study-writer write DATABASE COUNT [ROUNDS [LOG [STARTFILE]]]
//       first checks the database as `check` does when given the log of a killed writer
//       (one process start less a kill); with STARTFILE, prints "ready" once connected and
//       waits for that file, so that writers started side by side write at the same time
//       however long each took to connect; then
//       reads, changes and writes studies 1..COUNT in turn, ROUNDS times (0: until killed);
//       prints "writing ID VERSION" before and "done ID VERSION" after every commit,
//       "refused ID: WHY" for a write turned down, and every new study's
//       "new ID"; ends with "writes N refused M"
//   lomira-study-writer check DATABASE COUNT [LOG]
//       proves every study is one whole version; with the log of a killed writer, that
//       each is the version last done or the one being written when it died; prints
//       "ID VERSION" of every study
//   lomira-study-writer list DATABASE SECONDS STOPFILE
//       reads the study list every few milliseconds and prints "list N" when its size changes,
//       until STOPFILE exists or SECONDS have passed; it is told to stop through a file
//       because the Firebird client library catches SIGTERM and goes on running
// Versions are told by the symbol ("v17"); version v has 3 + v % 5 points and its values
// all derive from v, so a study mixed from two writes cannot pass the check.
#include "base/ConsolePrompt.h"
#include "db/DatabaseMaker.h"
#include "db/DatabaseSettings.h"
#include "db/SqlStatement.h"
#include "db/TDataM.h"
#include "db/WriteTransaction.h"
#include "db/persons/TListaOsob.h"
#include "db/study/ListaOsobPersons.h"
#include "db/study/TLomira.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <optional>

using namespace lomira;

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

int pointsOf(int version) {
    return 3 + version % 5;
}

double readingOf(int version, int point, int reading) {
    return version * 1000.0 + point * 10 + reading;
}

std::optional<int> versionOf(const TLomira& study) {
    bool ok = false;
    const int version = study.symbol.mid(1).toInt(&ok);
    return study.symbol.startsWith(QLatin1Char('v')) && ok ? std::optional(version)
                                                           : std::nullopt;
}

void fill(TLomira& study, int version) {
    study.typ_danych = cLomira;
    study.id_substan = 1;
    study.id_metody = 1;
    study.id_osoby = 1;
    study.Setile_powt(2);
    study.Setile(pointsOf(version));
    study.symbol = QStringLiteral("v%1").arg(version);
    for (int k = 1; k <= study.ile(); ++k) {
        T1Pomiar& p = study.Punkt(k);
        p.wart_x = k;
        p.wart_y = readingOf(version, k, 0);
        for (int r = 1; r <= study.ilepowt(); ++r)
            p.odczyty.at(static_cast<std::size_t>(r)) = readingOf(version, k, r);
    }
}

// Why the study read is not one whole version; empty when it is.
QString mixture(const TLomira& study) {
    const std::optional<int> version = versionOf(study);
    if (!version)
        return QStringLiteral("no version in symbol '%1'").arg(study.symbol);
    if (study.ile() != pointsOf(*version))
        return QStringLiteral("v%1 with %2 points").arg(*version).arg(study.ile());
    for (int k = 1; k <= study.ile(); ++k) {
        const T1Pomiar& p = study.Punkt(k);
        if (p.wart_x != k || p.wart_y != readingOf(*version, k, 0))
            return QStringLiteral("v%1, point %2 of another version").arg(*version).arg(k);
        for (int r = 1; r <= study.ilepowt(); ++r)
            if (p.odczyty.at(static_cast<std::size_t>(r)) != readingOf(*version, k, r))
                return QStringLiteral("v%1, reading %2 of point %3 of another version")
                    .arg(*version)
                    .arg(r)
                    .arg(k);
    }
    return {};
}

class Database {
public:
    explicit Database(const QString& path)
        : m_prompt(err)
        , m_dataModule(m_prompt, QString())
        , m_studyPersons(m_persons)
        , m_study(m_env, m_dataModule, m_studyPersons, m_absoluteR) {
        TDaneOsoby person;
        person.id = 1;
        m_persons.setPersons({person});
        DatabaseSettings settings;
        settings.path = path;
        settings.administratorPassword = kDefaultAdministratorPassword;
        if (qEnvironmentVariableIsSet("LOMIRA_TEST_USER")) {
            settings.useAdministratorAccount = false;
            settings.login = qEnvironmentVariable("LOMIRA_TEST_USER");
            settings.password = qEnvironmentVariable("LOMIRA_TEST_PASSWORD");
        }
        if (const Status connected = m_dataModule.connectTo(settings); !connected) {
            err << connected.error() << Qt::endl;
            std::exit(1);
        }
    }

    TDataM& dataModule() { return m_dataModule; }
    TLomira& study() { return m_study; }

private:
    ConsolePrompt m_prompt;
    TDataM m_dataModule;
    TListaOsob m_persons;
    ListaOsobPersons m_studyPersons;
    StudyEnvironment m_env;
    bool m_absoluteR = false;
    TLomira m_study;
};

int seed(Database& db, int count) {
    {
        WriteTransaction write(db.dataModule());
        for (const char* sql : {"INSERT INTO WSKAZNIKI (ID, NAZWA) VALUES (1, 'Azotany')",
                                "INSERT INTO METODYKI (ID, ID_WSK, METODA) VALUES (1, 1, 'UV')",
                                "INSERT INTO OSOBY (ID, NAZWISKO) VALUES (1, 'Kowalska')"})
            db.dataModule().execute(SqlStatement(QString::fromUtf8(sql)));
        write.commit();
    }
    for (int id = 1; id <= count; ++id) {
        // Taken from the generator, as the program takes them, so later ids follow on.
        const Result<int> next = db.dataModule().NextId(QStringLiteral("BADANIA"));
        if (!next || *next != id) {
            err << "the generator did not give id " << id << Qt::endl;
            return 1;
        }
        db.study().Clear();
        fill(db.study(), 0);
        if (const Status written = db.study().Zapis_bad(id); !written) {
            err << written.error() << Qt::endl;
            return 1;
        }
    }
    return 0;
}

// Bounded, so that a writer whose partner never came does not hang its test.
bool waitForStart(const QString& startFile) {
    out << "ready" << Qt::endl;
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(startFile)) {
        if (timer.elapsed() > 60000) {
            err << "no start after 60 s: " << startFile << Qt::endl;
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

int write(Database& db, int count, int rounds) {
    TLomira& study = db.study();
    int writes = 0;
    int refused = 0;
    for (int round = 0; rounds == 0 || round < rounds; ++round) {
        for (int id = 1; id <= count; ++id) {
            study.Odczyt_bad(id);
            const int version = versionOf(study).value_or(0) + 1;
            fill(study, version);
            out << "writing " << id << ' ' << version << Qt::endl;
            if (const Status written = study.Zapis_bad(id); written) {
                ++writes;
                out << "done " << id << ' ' << version << Qt::endl;
            } else {
                ++refused;
                out << "refused " << id << ": " << QString(written.error()).replace('\n', ' ')
                    << Qt::endl;
            }
        }
        // Now and then a new study, under an id of the shared generator.
        if (round % 10 == 0) {
            const Result<int> next = db.dataModule().NextId(QStringLiteral("BADANIA"));
            if (!next) {
                err << next.error() << Qt::endl;
                return 1;
            }
            study.Clear();
            fill(study, 0);
            if (const Status written = study.Zapis_bad(*next); !written) {
                err << "new study " << *next << ": " << written.error() << Qt::endl;
                return 1;
            }
            out << "new " << *next << Qt::endl;
        }
    }
    out << "writes " << writes << " refused " << refused << Qt::endl;
    return 0;
}

// For each study, the versions a killed writer may have left: the one last done and the
// one it was writing after that.
QMap<int, QList<int>> allowedVersions(const QString& logPath) {
    QMap<int, QList<int>> allowed;
    QFile log(logPath);
    if (logPath.isEmpty() || !log.open(QIODevice::ReadOnly))
        return allowed;
    while (!log.atEnd()) {
        const QList<QByteArray> words = log.readLine().trimmed().split(' ');
        if (words.size() != 3)
            continue;
        const int id = words.at(1).toInt();
        const int version = words.at(2).toInt();
        if (words.at(0) == "done")
            allowed[id] = {version};
        else if (words.at(0) == "writing")
            allowed[id] = {allowed.value(id, {version - 1}).value(0), version};
    }
    return allowed;
}

// Prints "ID VERSION" of every study to `versions`.
int check(Database& db, int count, const QString& logPath, QTextStream& versions) {
    const QMap<int, QList<int>> allowed = allowedVersions(logPath);
    int faults = 0;
    for (int id = 1; id <= count; ++id) {
        TLomira& study = db.study();
        if (!study.Odczyt_bad(id)) {
            err << "study " << id << " is missing" << Qt::endl;
            ++faults;
            continue;
        }
        if (const QString fault = mixture(study); !fault.isEmpty()) {
            err << "study " << id << ": " << fault << Qt::endl;
            ++faults;
            continue;
        }
        const int version = versionOf(study).value_or(-1);
        const QList<int> expected = allowed.value(id, {version});
        if (!expected.contains(version)) {
            err << "study " << id << " is v" << version << ", not one of the versions the "
                << "writer left" << Qt::endl;
            ++faults;
        }
        versions << id << ' ' << version << '\n';
    }
    versions.flush();
    return faults == 0 ? 0 : 1;
}

int list(Database& db, int seconds, const QString& stopFile) {
    QElapsedTimer timer;
    timer.start();
    int shown = -1;
    while (timer.elapsed() < seconds * 1000LL && !QFile::exists(stopFile)) {
        // A fresh transaction each time, as the program's list refresh reads.
        QSqlQuery query = db.dataModule().select(
            SqlStatement(QStringLiteral("SELECT COUNT(*) FROM BADANIA")));
        const int size = query.next() ? query.value(0).toInt() : -1;
        if (size != shown) {
            out << "list " << size << Qt::endl;
            shown = size;
        }
        QThread::msleep(50);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    if (words.size() < 3) {
        err << "usage: lomira-study-writer seed|write|check|list DATABASE NUMBER [MORE]"
            << Qt::endl;
        return 2;
    }
    const QString& mode = words.at(0);
    const int number = words.at(2).toInt();
    const QString more = words.value(3);
    Database db(words.at(1));
    if (mode == QLatin1String("seed"))
        return seed(db, number);
    if (mode == QLatin1String("write")) {
        const QString previousLog = words.value(4);
        QString ignored;
        QTextStream quiet(&ignored);
        if (!previousLog.isEmpty() && check(db, number, previousLog, quiet) != 0)
            return 1;
        if (const QString startFile = words.value(5); !startFile.isEmpty() && !waitForStart(startFile))
            return 1;
        return write(db, number, more.toInt());
    }
    if (mode == QLatin1String("check"))
        return check(db, number, more, out);
    if (mode == QLatin1String("list")) {
        if (more.isEmpty()) {
            err << "list needs a stop file" << Qt::endl;
            return 2;
        }
        return list(db, number, more);
    }
    err << "unknown mode " << mode << Qt::endl;
    return 2;
}
