/*
 * Turns the thread's last error code into an exception, so it must be called before another system
 * call replaces that code.
 */
#include "win32/windows_error.h"

#include <windows.h>

#include <string>

namespace kelmora::win32 {

void ThrowLastError(std::string_view what)
{
    const DWORD code = GetLastError();
    throw WindowsError(std::string(what) + ": код ошибки " + std::to_string(code));
}

}  // namespace kelmora::win32
