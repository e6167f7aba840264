#pragma once

namespace lomira {

// The wait cursor while an object of this class lives; nothing without a GUI
// application (the command line, tests on a core application).
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};

} // namespace lomira
