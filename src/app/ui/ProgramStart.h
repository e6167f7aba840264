#pragma once

namespace lomira {

// The program from launch to the end of its message loop: the "/B" switch,
// the single-copy guard, the splash window, the settings, the database
// connection with its upgrade, and the main window. Returns the exit code.
// Needs the QApplication to exist.
int runProgram();

} // namespace lomira
