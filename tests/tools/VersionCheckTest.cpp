/*
 * Tests the version check from the HTTP request to the message shown to the user. A small local
 * server gives a fixed reply, the query runs against it, and the scripted prompt records what the
 * user would see. Two kinds of failure are kept apart: a failed connection or HTTP status, which a
 * silent query keeps to itself, and an unusable answer, which is told even then. The remaining
 * tests cover the parsing of answers, the user settings and the form of the program's own version.
 */
#include "ScriptedPrompt.h"
#include "base/IniFile.h"
#include "tools/VersionCheck.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lomira;
using lomira::test::ScriptedPrompt;

namespace {

// A one-page web server on the loopback that answers every request with the
// same status and body and remembers the request line it was sent.
class LocalServer {
public:
    LocalServer(QByteArray status, QByteArray body)
        : m_status(std::move(status))
        , m_body(std::move(body)) {
        // No port is given, so the system picks a free one and service() reads it back.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // The handlers run on the test's own thread, so the server answers only while the query
        // under test runs an event loop.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in pieces, so they are collected until the blank line that
                // ends the headers. The buffer is never cleared: after a second query,
                // requestLine() still gives the first request.
                m_request += socket->readAll();
                if (!m_request.contains("\r\n\r\n"))
                    return;
                socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: text/html\r\n" +
                              "Content-Length: " + QByteArray::number(m_body.size()) +
                              "\r\nConnection: close\r\n\r\n" + m_body);
                // Closes only after the written reply has been sent, so the body is not cut off.
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }

    VersionService service() const {
        VersionService s;
        // Plain http is accepted here because the address is the local machine.
        s.server = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
        s.timeoutMs = 30000;
        return s;
    }
    QByteArray requestLine() const { return m_request.left(m_request.indexOf("\r\n")); }

private:
    QTcpServer m_server;
    QByteArray m_status;
    QByteArray m_body;
    QByteArray m_request;
};

// For tests that expect exactly one message. EXPECT_EQ does not stop the function, so an empty
// list is handled before front() is called.
QString CheckedMessage(LocalServer& server, ScriptedPrompt& prompt) {
    CheckVersion(server.service(), prompt);
    EXPECT_EQ(prompt.shown().size(), 1u);
    return prompt.shown().empty() ? QString() : prompt.shown().front().text;
}

TEST(VersionCheck, ShowsANewerVersionBesideTheOwn) {
    LocalServer server("200 OK", "9.9.9\r\n");
    ScriptedPrompt prompt;
    EXPECT_EQ(CheckedMessage(server, prompt),
              QStringLiteral("Aktualna wersja programu w Internecie:\t9.9.9\n"
                             "Posiadasz program w wersji:\t") +
                  OwnVersion());
    EXPECT_EQ(prompt.shown().front().caption, QStringLiteral("Informacja"));
    // Also fixes the request itself: the path is added to the server address, and CheckVersion
    // asks about program 17.
    EXPECT_EQ(server.requestLine(), "GET /test_bazy_kl/check_version.php?program=17 HTTP/1.1");
}

TEST(VersionCheck, ShowsTheSameVersion) {
    // Equal versions get the same two-line message as differing ones, not a separate wording.
    LocalServer server("200 OK", OwnVersion().toUtf8() + "\r\n");
    ScriptedPrompt prompt;
    EXPECT_EQ(CheckedMessage(server, prompt),
              QStringLiteral("Aktualna wersja programu w Internecie:\t") + OwnVersion() +
                  QStringLiteral("\nPosiadasz program w wersji:\t") + OwnVersion());
}

TEST(VersionCheck, ErrorFollowedByMarkupIsAReadError) {
    // The answer is cut at the first "<", which leaves "error", so the markup never reaches the
    // user.
    LocalServer server("200 OK", "error<br />\n<b>Warning</b>: no such program");
    ScriptedPrompt prompt;
    EXPECT_EQ(CheckedMessage(server, prompt),
              QStringLiteral("Błąd podczas odczytu informacji o wersji"));
}

TEST(VersionCheck, ReadErrorIsToldEvenWhenSilent) {
    LocalServer server("200 OK", "");
    ScriptedPrompt prompt;
    // The third argument asks for silence, but the server did answer, and an empty answer counts
    // as a read error.
    EXPECT_EQ(VersionQuery(server.service(), 17, true, prompt), QStringLiteral("error"));
    EXPECT_EQ(prompt.messages(), QStringList{"Błąd podczas odczytu informacji o wersji"});
}

TEST(VersionCheck, HttpFailureIsAConnectionError) {
    // The body looks like a valid version, but the 500 status decides and the body is not used.
    LocalServer server("500 Internal Server Error", "2.0.0");
    ScriptedPrompt prompt;
    EXPECT_EQ(CheckedMessage(server, prompt),
              QStringLiteral("Błąd podczas połączenia się do serwera internetowego"));
    ScriptedPrompt silent;
    EXPECT_EQ(VersionQuery(server.service(), 17, true, silent), QStringLiteral("error"));
    EXPECT_TRUE(silent.shown().empty());
}

TEST(VersionCheck, NoServerIsAConnectionError) {
    VersionService service;
    {
        // The block takes only the address from the server and then destroys it, so the query goes
        // to a port where nothing listens any more.
        LocalServer closed("200 OK", "1.0.0");
        service = closed.service();
    }
    ScriptedPrompt prompt;
    EXPECT_EQ(VersionQuery(service, 17, false, prompt), QStringLiteral("error"));
    EXPECT_EQ(prompt.messages(),
              QStringList{"Błąd podczas połączenia się do serwera internetowego"});
}

TEST(VersionCheck, PlainHttpOnlyToThisMachine) {
    VersionService service;
    service.server = QUrl(QStringLiteral("http://example.org"));
    ScriptedPrompt prompt;
    EXPECT_EQ(VersionQuery(service, 17, true, prompt), QStringLiteral("error"));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(prompt.shown().front().text.contains(QStringLiteral("https://")));
}

struct AnswerCase {
    const char* answer;
    const char* version;
};

class Answers : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, GiveTheirVersion) {
    EXPECT_EQ(VersionFromAnswer(GetParam().answer), QString::fromUtf8(GetParam().version))
        << GetParam().answer;
}

// The text is cut at "<", line breaks are removed and at most 12 characters are kept. So
// "1.0\r\n.2" joins to 1.0.2, and 15 digits shrink to 12. If nothing is left, as with "\r\n" or
// "<html>", the result is "error".
INSTANTIATE_TEST_SUITE_P(
    Service, Answers,
    testing::Values(AnswerCase{"2.1.4\r\n", "2.1.4"}, AnswerCase{"2.1.4<html><body>", "2.1.4"},
                    AnswerCase{"123456789012345", "123456789012"},
                    AnswerCase{"1.0\r\n.2", "1.0.2"}, AnswerCase{"", "error"},
                    AnswerCase{"\r\n", "error"}, AnswerCase{"error", "error"},
                    AnswerCase{"error<br/>", "error"}, AnswerCase{"<html>", "error"}));

TEST(VersionService, ComesFromTheUserSettings) {
    QTemporaryDir dir;
    IniFile settings(dir.filePath(QStringLiteral("lomira_cs.ini")));
    // Nothing has been written to the settings yet, so this is the built-in server address, which
    // must use https.
    EXPECT_EQ(ReadVersionService(settings).server.scheme(), QStringLiteral("https"));
    settings.writeString(QStringLiteral("WERSJA"), QStringLiteral("SERWER"),
                         QStringLiteral("https://wersje.example.org"));
    settings.writeString(QStringLiteral("WERSJA"), QStringLiteral("STRONA POBIERANIA"),
                         QStringLiteral("https://wersje.example.org/pobierz"));
    settings.writeString(QStringLiteral("WERSJA"), QStringLiteral("STRONA NOWOSCI"),
                         QStringLiteral("https://wersje.example.org/zmiany"));
    // Read again after the writes, since the service is returned as a value and does not follow
    // later changes to the settings.
    const VersionService service = ReadVersionService(settings);
    EXPECT_EQ(service.server, QUrl(QStringLiteral("https://wersje.example.org")));
    EXPECT_EQ(service.downloadPage, QUrl(QStringLiteral("https://wersje.example.org/pobierz")));
    EXPECT_EQ(service.newsPage, QUrl(QStringLiteral("https://wersje.example.org/zmiany")));
}

TEST(VersionCheck, OwnVersionHasThreeNumbers) {
    EXPECT_EQ(OwnVersion().split(QLatin1Char('.')).size(), 3);
}

} // namespace
