#pragma once
// What one press of "Ввод" gives the window.

#include <string>

namespace kelmora {

// Exactly one of the two is non-empty once the grid exists; both are empty
// for a press with no grid.
struct PressResult {
    std::string report;  // lines joined by '\n', to append at the report's end
    std::string error;  // the message for the error box, without its full stop
};

}  // namespace kelmora
