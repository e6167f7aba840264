/*
 * Builds the parameter blocks of the Firebird C API byte by byte, runs backup and restore through
 * the service manager and removes a database through an ordinary attachment. Backup and restore
 * differ only in the request they assemble; run then attaches, starts the service and polls its
 * output to the end. Each operation opens its own attachment, so nothing but the location and the
 * account is held between calls. Calls block until the engine is done, and the progress callback
 * is the caller's only chance to act during a backup or restore.
 */
#include "exchange/archive/FirebirdService.h"

#include <ibase.h>

#include <QByteArray>
#include <QStringList>
#include <array>

namespace lomira {

namespace {

// The service stops answering for that long before it reports again, so that
// the caller's progress callback runs between polls of a long backup.
constexpr char kPollSeconds = 1;

QString statusText(const ISC_STATUS* status) {
    QStringList lines;
    std::array<char, 1024> buffer{};
    const ISC_STATUS* cursor = status;
    // Each call writes one message and moves the cursor on to the next; zero means that none is
    // left. The cursor is a copy, so the status array itself stays as it was.
    while (fb_interpret(buffer.data(), buffer.size(), &cursor) > 0)
        lines << QString::fromUtf8(buffer.data());
    return lines.join(QLatin1Char('\n'));
}

bool failed(const ISC_STATUS* status) {
    // The first element says that an error code follows and the second is that code. A vector
    // carrying only warnings has zero there and does not count as a failure.
    return status[0] == 1 && status[1] != 0;
}

void appendWord(QByteArray& buffer, int tag, const QByteArray& value) {
    buffer.append(static_cast<char>(tag));
    // The length takes two bytes, low byte first: 300 is 0x012C and is sent as 0x2C, 0x01. The
    // value must therefore stay within 65535 bytes.
    const auto length = static_cast<quint16>(value.size());
    buffer.append(static_cast<char>(length & 0xFF));
    buffer.append(static_cast<char>(length >> 8));
    buffer.append(value);
}

void appendByteText(QByteArray& buffer, int tag, const QByteArray& value) {
    buffer.append(static_cast<char>(tag));
    // This form has a single length byte, so the text is cut at 255 bytes to keep the length and
    // the data in step. The limit counts UTF-8 bytes, not characters.
    buffer.append(static_cast<char>(qMin<qsizetype>(value.size(), 255)));
    buffer.append(value.left(255));
}

void appendInteger(QByteArray& buffer, int tag, quint32 value) {
    buffer.append(static_cast<char>(tag));
    // Four bytes, lowest first and without a length: 1 is sent as 01 00 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        buffer.append(static_cast<char>((value >> shift) & 0xFF));
}

QString serviceManager(const DatabaseLocation& location) {
    // The host part may carry a port, as in "serwer/3051:service_mgr". Without a host the name
    // alone selects the local engine.
    return location.host.isEmpty() ? QStringLiteral("service_mgr")
                                   : location.host + QStringLiteral(":service_mgr");
}

// Owns one attachment to the service manager and detaches it on every way out of the scope. The
// constructor does not throw; it reports through the caller's status array, which must be checked
// before the handle is used. Copying is forbidden because two owners would detach the same handle
// twice.
class ServiceHandle {
public:
    ServiceHandle(const DatabaseLocation& location, const ServiceAccount& account,
                  ISC_STATUS* status) {
        QByteArray parameters;
        parameters.append(static_cast<char>(isc_spb_version));
        parameters.append(static_cast<char>(isc_spb_current_version));
        appendByteText(parameters, isc_spb_user_name, account.user.toUtf8());
        // An empty password is left out altogether rather than sent as an empty entry.
        if (!account.password.isEmpty())
            appendByteText(parameters, isc_spb_password, account.password.toUtf8());
        // File names are sent in UTF-8, whatever the system's code page.
        parameters.append(static_cast<char>(isc_spb_utf8_filename));
        // The file name flag carries no value, but the format still wants its length byte, here
        // zero.
        parameters.append(static_cast<char>(0));
        const QByteArray name = serviceManager(location).toUtf8();
        isc_service_attach(status, static_cast<unsigned short>(name.size()), name.constData(),
                           &m_handle, static_cast<unsigned short>(parameters.size()),
                           parameters.constData());
    }
    ~ServiceHandle() {
        // The handle is still zero when attaching failed, and then there is nothing to detach. A
        // separate status array keeps the detach from overwriting an error the caller holds.
        if (m_handle != 0) {
            ISC_STATUS_ARRAY ignored{};
            isc_service_detach(ignored, &m_handle);
        }
    }
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;

    isc_svc_handle* get() { return &m_handle; }

private:
    isc_svc_handle m_handle = 0;
};

// Reads the service's output a line at a time until it ends; the error of a
// failed service comes with the last poll.
Status drainOutput(isc_svc_handle* handle, ISC_STATUS* status, const ServiceProgress& progress) {
    QByteArray timeout;
    appendInteger(timeout, isc_info_svc_timeout, kPollSeconds);
    const char request = static_cast<char>(isc_info_svc_line);
    std::array<char, 4096> answer{};
    for (;;) {
        // The callback runs before each query, so at least once even for a service that ends at
        // once. It may be empty, hence the test.
        if (progress)
            progress();
        isc_service_query(status, handle, nullptr, static_cast<unsigned short>(timeout.size()),
                          timeout.constData(), 1, &request, static_cast<unsigned short>(answer.size()),
                          answer.data());
        if (failed(status))
            return Status::failure(statusText(status));
        const char* cursor = answer.data();
        // The wait ran out before a line was ready; the service is still working and is asked
        // again.
        if (*cursor == isc_info_svc_timeout)
            continue;
        if (*cursor != isc_info_svc_line)
            return Status::failure(QStringLiteral("Nieoczekiwana odpowiedź usługi serwera bazy danych."));
        ++cursor;
        // The line's length follows its tag, low byte first. Lines with text are counted as a sign
        // of life only, and the loop goes on to the next.
        const auto length = static_cast<unsigned short>(isc_vax_integer(cursor, 2));
        cursor += 2;
        if (length == 0) {
            // An empty line with the end marker: the service has finished;
            // with the timeout marker it only had nothing to say yet.
            if (cursor[0] == isc_info_svc_timeout)
                continue;
            return success();
        }
    }
}

} // namespace

DatabaseLocation DatabaseLocation::parse(const QString& path) {
    const qsizetype colon = path.indexOf(QLatin1Char(':'));
    // Only the first colon divides, so "serwer:C:\baza.fdb" gives the host "serwer" and the file
    // "C:\baza.fdb". Without a colon the index is -1 and the whole path stays local. A one-letter
    // prefix is taken for a drive, so a host name needs at least two characters.
    const QString prefix = path.left(colon);
    // "C:" is a drive letter and "/data:x" a local file with a colon in its name.
    if (colon > 1 && !prefix.startsWith(QLatin1Char('/')) && !prefix.contains(QLatin1Char('\\')))
        return {prefix, path.mid(colon + 1)};
    return {QString(), path};
}

QString DatabaseLocation::connectionPath() const {
    return host.isEmpty() ? file : host + QLatin1Char(':') + file;
}

DatabaseLocation DatabaseLocation::withFile(const QString& otherFile) const {
    return {host, otherFile};
}

FirebirdService::FirebirdService(DatabaseLocation database, ServiceAccount account)
    : m_database(std::move(database))
    , m_account(std::move(account)) {}

Status FirebirdService::backup(const QString& archive, const ServiceProgress& progress) const {
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_backup));
    // The file goes without its host, because the host is already part of the service manager's
    // name. Both paths are opened by the engine, so on a server they are paths of that server.
    appendWord(request, isc_spb_dbname, m_database.file.toUtf8());
    appendWord(request, isc_spb_bkp_file, archive.toUtf8());
    // Verbose output is what drainOutput polls for; it gives the service lines to send while it
    // works.
    request.append(static_cast<char>(isc_spb_verbose));
    return run(request, QStringLiteral("Archiwizacja bazy danych nie powiodła się."), progress);
}

Status FirebirdService::restore(const QString& archive, const ServiceProgress& progress) const {
    QByteArray request;
    request.append(static_cast<char>(isc_action_svc_restore));
    appendWord(request, isc_spb_bkp_file, archive.toUtf8());
    appendWord(request, isc_spb_dbname, m_database.file.toUtf8());
    // With the create option the engine makes a new database and fails when the file already
    // exists, so a restore cannot replace a live one.
    appendInteger(request, isc_spb_options, isc_spb_res_create);
    request.append(static_cast<char>(isc_spb_verbose));
    return run(request, QStringLiteral("Odtworzenie bazy danych z archiwum nie powiodło się."),
               progress);
}

Status FirebirdService::run(const QByteArray& request, const QString& failureCaption,
                            const ServiceProgress& progress) const {
    // One status array serves attach, start and polling in turn, so each call's outcome is tested
    // before the next call overwrites it. It is declared before the handle and therefore outlives
    // it.
    ISC_STATUS_ARRAY status{};
    ServiceHandle service(m_database, m_account, status);
    if (failed(status))
        return Status::failure(failureCaption + QStringLiteral("\nNie można połączyć się z usługą "
                                                               "serwera bazy danych:\n") +
                               statusText(status));
    isc_service_start(status, service.get(), nullptr, static_cast<unsigned short>(request.size()),
                      request.constData());
    if (failed(status))
        return Status::failure(failureCaption + QLatin1Char('\n') + statusText(status));
    // A successful start says only that the service has begun. Errors met while it copies turn up
    // during the polling, so the output has to be read to its end.
    if (const Status drained = drainOutput(service.get(), status, progress); !drained)
        return Status::failure(failureCaption + QLatin1Char('\n') + drained.error());
    return success();
}

Status FirebirdService::drop() const {
    QByteArray parameters;
    parameters.append(static_cast<char>(isc_dpb_version1));
    appendByteText(parameters, isc_dpb_user_name, m_account.user.toUtf8());
    if (!m_account.password.isEmpty())
        appendByteText(parameters, isc_dpb_password, m_account.password.toUtf8());
    parameters.append(static_cast<char>(isc_dpb_utf8_filename));
    parameters.append(static_cast<char>(0));
    // This is a client connection, not a service request, so the path includes the host.
    const QByteArray path = m_database.connectionPath().toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle handle = 0;
    isc_attach_database(status, static_cast<short>(path.size()), path.constData(), &handle,
                        static_cast<short>(parameters.size()), parameters.constData());
    // Dropping needs an attachment to the database, and a successful drop ends that attachment as
    // well. If attaching failed, the status still holds that error for the test below.
    if (!failed(status))
        isc_drop_database(status, &handle);
    if (failed(status))
        return Status::failure(
            QStringLiteral("Nie można usunąć pliku %1:\n%2").arg(path, statusText(status)));
    return success();
}

} // namespace lomira
