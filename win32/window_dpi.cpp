/*
 * Asks user32 for the window's density and falls back to the screen's when the function is absent,
 * the window is null or the answer is 0.
 */
#include "win32/window_dpi.h"

namespace kelmora::win32 {

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int WindowDpi(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once: user32 stays loaded for the process's life.
    static const auto getDpiForWindow = [] {
        // Found by name at run time, since a static import would keep the program from starting on
        // systems without it.
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        FARPROC found = user32 ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
        return reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void*>(found));
    }();
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window); dpi > 0)
            return static_cast<int>(dpi);
    return ScreenDpi();
}

}  // namespace kelmora::win32
