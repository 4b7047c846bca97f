#pragma once
// A Windows call that failed where the program cannot go on without it.

#include <stdexcept>
#include <string_view>

namespace kelmora::win32 {

class WindowsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws a WindowsError that says what failed and the system's error code.
[[noreturn]] void ThrowLastError(std::string_view what);

}  // namespace kelmora::win32
