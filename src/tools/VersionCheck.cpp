/*
 * Asks a web service for the current version of the program and shows it beside the running one.
 * CheckVersion passes the configured service to VersionQuery, which checks the address, sends the
 * request, waits in a local event loop and has VersionFromAnswer reduce the body to a short text.
 * The word "error" is the failure value along this whole path, so callers compare with it and show
 * no message of their own.
 */
#include "tools/VersionCheck.h"

#include "base/IniFile.h"
#include "base/Prompt.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace lomira {

namespace {

const QString kError = QStringLiteral("error");
const QString kSection = QStringLiteral("WERSJA");
const QString kServicePath = QStringLiteral("/test_bazy_kl/check_version.php");
constexpr int kAnswerLength = 12;

QString connectionFailed() {
    return QStringLiteral("Błąd podczas połączenia się do serwera internetowego");
}

// Plain http is allowed only to this machine, where the tests run their server.
bool safeAddress(const QUrl& url) {
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

} // namespace

VersionService ReadVersionService(const IniFile& settings) {
    VersionService service;
    service.server = QUrl(settings.readString(kSection, QStringLiteral("SERWER"),
                                              QStringLiteral("https://www.lomira.pl")));
    service.downloadPage =
        QUrl(settings.readString(kSection, QStringLiteral("STRONA POBIERANIA"),
                                 QStringLiteral("https://www.lomira.pl/pobierz")));
    service.newsPage = QUrl(settings.readString(kSection, QStringLiteral("STRONA NOWOSCI"),
                                                QStringLiteral("https://www.lomira.pl/nowosci")));
    // The initial value of the struct serves as the default when the setting is absent.
    service.timeoutMs =
        settings.readInteger(kSection, QStringLiteral("LIMIT CZASU MS"), service.timeoutMs);
    return service;
}

QString OwnVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(LOMIRA_VERSION_MAJOR)
        .arg(LOMIRA_VERSION_MINOR)
        .arg(LOMIRA_VERSION_PATCH);
}

QString VersionFromAnswer(const QByteArray& answer) {
    QString text = QString::fromUtf8(answer);
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    // Line breaks are gone by now and do not count towards the 12 characters, while markup still
    // does. "4.2.1\r\n<html>" becomes "4.2.1<html>", fits whole and is then cut to "4.2.1".
    text = text.left(kAnswerLength);
    const qsizetype tag = text.indexOf(QLatin1Char('<'));
    if (tag >= 0)
        text = text.left(tag);
    // Returns the exact constant, so an answer such as " error" still matches the plain comparison
    // that callers make.
    if (text.trimmed().isEmpty() || text.trimmed() == kError)
        return kError;
    return text;
}

QString VersionQuery(const VersionService& service, int program, bool silent, Prompt& prompt) {
    // This refusal and an unusable answer are reported even when silent is set; only a failed
    // connection heeds it.
    if (!safeAddress(service.server)) {
        prompt.error(QStringLiteral("Błąd"),
                     QStringLiteral("Adres serwera wersji musi zaczynać się od https://: ") +
                         service.server.toString());
        return kError;
    }
    QUrl url = service.server;
    QString base = url.path();
    // The service path begins with a slash, so a base of "/a/" is cut to "/a" to avoid a double
    // one.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + kServicePath);
    // Replaces any query that the configured address carried.
    url.setQuery(QUrlQuery{{QStringLiteral("program"), QString::number(program)}});
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // A request that times out is aborted and still emits finished, which is what ends the loop
    // below.
    request.setTransferTimeout(service.timeoutMs);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The window waits for the answer as for any other command, but stays painted.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QByteArray answer = failed ? QByteArray() : reply->readAll();
    reply->deleteLater();
    if (failed) {
        if (!silent)
            prompt.error(QStringLiteral("Błąd"), connectionFailed());
        return kError;
    }
    const QString version = VersionFromAnswer(answer);
    if (version == kError)
        prompt.error(QStringLiteral("Błąd"),
                     QStringLiteral("Błąd podczas odczytu informacji o wersji"));
    return version;
}

void CheckVersion(const VersionService& service, Prompt& prompt) {
    const QString version = VersionQuery(service, kVersionProgramNumber, false, prompt);
    if (version == kError)
        return;
    prompt.information(QStringLiteral("Aktualna wersja programu w Internecie:\t") + version +
                       QStringLiteral("\nPosiadasz program w wersji:\t") + OwnVersion());
}

} // namespace lomira
