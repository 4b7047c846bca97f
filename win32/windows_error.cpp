#include "win32/windows_error.h"

namespace kelmora::win32 {

WindowsError::WindowsError(DWORD code, std::string_view what)
    : std::system_error(static_cast<int>(code), std::system_category(), std::string(what))
    , description_(what)
{
}

void ThrowLastError(std::string_view what) { throw WindowsError(GetLastError(), what); }

}  // namespace kelmora::win32
