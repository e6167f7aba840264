/*
 * Reads one line from standard input, turning terminal echo off through a guard object whose
 * destructor restores the saved settings.
 */
#include "base/HiddenLine.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace lomira {

namespace {

// Switches the terminal's echo off for as long as it lives.
class EchoOff {
public:
    EchoOff() {
        // Fails when the input is no terminal; the destructor then has nothing to restore.
        m_active = tcgetattr(STDIN_FILENO, &m_saved) == 0;
        if (!m_active)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input typed before the echo went off.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff() {
        if (m_active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_saved{};
    bool m_active = false;
};

} // namespace

QString ReadHiddenLine(const QString& prompt, QTextStream& err) {
    std::string line;
    if (isatty(STDIN_FILENO) == 0) {
        std::getline(std::cin, line);
    } else {
        err << prompt;
        err.flush();
        {
            // The inner block ends the guard's life right after the read, so echo is back before
            // anything else happens.
            const EchoOff hidden;
            std::getline(std::cin, line);
        }
        // The user's Enter was not echoed, so the cursor is moved on here.
        err << '\n';
        err.flush();
    }
    // Piped text with Windows line ends leaves a "\r" that getline keeps.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace lomira
