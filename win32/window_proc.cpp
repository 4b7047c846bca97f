#include "win32/window_proc.h"

#include <utility>

namespace kelmora::win32 {

LRESULT WindowFailure(
    HWND window, UINT message, std::exception_ptr failure, std::exception_ptr* creation) noexcept
{
    if (message == WM_NCCREATE || message == WM_CREATE) {
        if (creation)
            *creation = std::move(failure);
        return message == WM_NCCREATE ? FALSE : -1;
    }
    HWND top = GetAncestor(window, GA_ROOT);
    if (!top || SendMessageW(top, WindowFailed, 0, reinterpret_cast<LPARAM>(&failure)) != TRUE)
        PostQuitMessage(1);
    return 0;
}

}  // namespace kelmora::win32
