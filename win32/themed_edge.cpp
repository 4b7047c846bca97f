#include "win32/themed_edge.h"

#include <uxtheme.h>
#include <vsstyle.h>

#include "win32/gdi_object.h"

namespace kelmora::win32 {

bool PaintThemedEdge(HWND window)
{
    const HTHEME theme = OpenThemeData(window, L"Edit");
    if (!theme)
        return false;
    if (const WindowDc dc(window, WindowDc::Area::Window); dc) {
        RECT frame{};
        GetWindowRect(window, &frame);
        OffsetRect(&frame, -frame.left, -frame.top);
        // The edge only: the client area paints itself.
        const int x = GetSystemMetrics(SM_CXEDGE);
        const int y = GetSystemMetrics(SM_CYEDGE);
        ExcludeClipRect(dc.get(), x, y, frame.right - x, frame.bottom - y);
        if (IsThemeBackgroundPartiallyTransparent(theme, EP_EDITTEXT, ETS_READONLY))
            DrawThemeParentBackground(window, dc.get(), &frame);
        DrawThemeBackground(theme, dc.get(), EP_EDITTEXT, ETS_READONLY, &frame, nullptr);
    }
    CloseThemeData(theme);
    return true;
}

}  // namespace kelmora::win32
