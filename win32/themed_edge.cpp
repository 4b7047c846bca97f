/*
 * Paints only the ring between a window's outer rectangle and its inside with the style of a
 * read-only edit, and returns false with nothing drawn when no theme opens.
 */
#include "win32/themed_edge.h"

#include <uxtheme.h>
#include <vsstyle.h>

namespace kelmora::win32 {

bool PaintThemedEdge(HWND window)
{
    const HTHEME theme = OpenThemeData(window, L"Edit");
    if (!theme)
        return false;
    if (HDC dc = GetWindowDC(window)) {
        RECT frame{};
        GetWindowRect(window, &frame);
        // A window DC has its origin at the window's top left corner, so the screen rectangle is
        // shifted to 0,0.
        OffsetRect(&frame, -frame.left, -frame.top);
        // The edge only: the client area paints itself.
        const int x = GetSystemMetrics(SM_CXEDGE);
        const int y = GetSystemMetrics(SM_CYEDGE);
        ExcludeClipRect(dc, x, y, frame.right - x, frame.bottom - y);
        if (IsThemeBackgroundPartiallyTransparent(theme, EP_EDITTEXT, ETS_READONLY))
            DrawThemeParentBackground(window, dc, &frame);
        DrawThemeBackground(theme, dc, EP_EDITTEXT, ETS_READONLY, &frame, nullptr);
        ReleaseDC(window, dc);
    }
    CloseThemeData(theme);
    return true;
}

}  // namespace kelmora::win32
