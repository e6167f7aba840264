/*
 * Turns SIGTERM and SIGINT into an ordinary call from the event loop by way of a socket pair. The
 * handler writes one byte to end 0, the notifier sees end 1 become readable, and readSignal takes
 * the byte and runs the callback, free of the limits on signal handlers.
 */
#include "app/core/TerminationSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lomira {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// A signal handler may only write to a descriptor, so the pair the handler
// writes to lives outside any object.
int g_signalSocket[2] = {-1, -1};
struct sigaction g_previous[std::size(kSignals)];

extern "C" void wakeEventLoop(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalSocket[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal)) {
    // A first end other than -1 means that another instance holds the pair. The notifier then
    // stays null, which tells the destructor to leave the handlers and sockets alone.
    if (g_signalSocket[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalSocket) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    m_notifier = new QSocketNotifier(g_signalSocket[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals() {
    if (m_notifier == nullptr)
        return;
    // The old handlers return before the sockets close, so a late signal cannot write to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    ::close(g_signalSocket[0]);
    ::close(g_signalSocket[1]);
    g_signalSocket[0] = g_signalSocket[1] = -1;
}

void TerminationSignals::readSignal() {
    char byte = 0;
    if (::read(g_signalSocket[1], &byte, 1) == 1 && m_onSignal)
        m_onSignal();
}

} // namespace lomira
