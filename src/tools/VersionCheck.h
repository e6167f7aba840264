#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lomira {

class IniFile;
class Prompt;

// The number this program gives the version service.
constexpr int kVersionProgramNumber = 17;

// Where the maker's version service, download page and page of program changes
// are, from the user settings file (section "WERSJA": "SERWER", "STRONA POBIERANIA",
// "STRONA NOWOSCI").
struct VersionService {
    QUrl server;
    QUrl downloadPage;
    QUrl newsPage;
    int timeoutMs = 15000;
};

VersionService ReadVersionService(const IniFile& settings);

// The version of this program: major.minor.release.
QString OwnVersion();

// What the service's answer says: its first 12 characters without line
// breaks, cut before a "<" (a page of markup gives its leading text only);
// "error" for an empty answer or one that says "error", also when markup
// follows it.
QString VersionFromAnswer(const QByteArray& answer);

// The version the service gives for the program number, or "error" after
// telling the user why (a connection failure is not told when silent). The
// request waits at most the service's time-out; only https is used, except
// to a loopback address.
QString VersionQuery(const VersionService& service, int program, bool silent, Prompt& prompt);

// "Sprawdź wersję": the version on the server beside the running one.
void CheckVersion(const VersionService& service, Prompt& prompt);

} // namespace lomira
