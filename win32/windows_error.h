#pragma once
// A Windows call that failed where the program cannot go on without it.

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

namespace kelmora::win32 {

// The system's error code (GetLastError's) and what the program was doing,
// as the user is told it ("Не удалось создать главное окно"); what() is the
// standard library's wording, for a log, not for the user.
class WindowsError : public std::system_error {
public:
    WindowsError(DWORD code, std::string_view what);

    const std::string& Description() const { return description_; }

private:
    std::string description_;
};

// Throws a WindowsError with what failed and GetLastError's code.
[[noreturn]] void ThrowLastError(std::string_view what);

}  // namespace kelmora::win32
