#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace lomira {

// Ends the program in order when the system asks it to: SIGTERM at logout or
// shutdown, SIGINT from a terminal. The embedded database engine catches both
// and would otherwise keep the process alive. The signal only wakes the event
// loop; `onSignal` then closes the program as the user would. One instance at
// a time; the previous handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the signals could not be taken over (the program then keeps
    // the engine's handling).
    bool installed() const { return m_notifier != nullptr; }

private:
    void readSignal();

    std::function<void()> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lomira
