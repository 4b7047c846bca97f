#pragma once
// The pixels per inch a window is drawn at. Systems before Windows 10 1607
// (and older Wine) have no GetDpiForWindow: there the screen's density,
// one for the whole system, stands in.

#include <windows.h>

namespace kelmora::win32 {

// The density of the window's monitor for a per-monitor aware program; the
// screen's where the system cannot tell.
int WindowDpi(HWND window);

// The screen's density, for a window not made yet.
int ScreenDpi();

}  // namespace kelmora::win32
