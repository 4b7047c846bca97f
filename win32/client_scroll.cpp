/*
 * Keeps a window's scroll offset in step with its two standard scroll bars. Fit sets the bars'
 * ranges from the content and client sizes, Scroll turns a bar request into a new offset, and
 * Reveal picks the offset that shows a rectangle. They move through MoveTo, which clamps to the
 * ranges stored in the bars, so Fit has to run before the others and again when either size
 * changes. The result is the new offset less the old one, positive for a move right or down.
 */
#include "win32/client_scroll.h"

#include <algorithm>

namespace kelmora::win32 {

namespace {

// The largest offset along one bar: the content less what the page shows.
int Limit(HWND window, int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(window, bar, &info))
        return 0;
    // The range includes both ends, hence the 1: content 500 has nMax 499, and with a page of 200
    // the limit is 300. Content smaller than the page gives 0.
    return std::max(0, info.nMax - info.nMin + 1 - static_cast<int>(info.nPage));
}

void SetBar(HWND window, int bar, int content, int page, int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = content - 1;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

SIZE ClientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

POINT ClientScroll::Fit(HWND window, SIZE content)
{
    // Showing or hiding a bar resizes the client area, and the window may call Fit again from
    // that; the nested call reports no movement and the outer one finishes.
    if (fitting_)
        return {0, 0};
    fitting_ = true;
    // Showing one bar narrows the client area and may call for the other:
    // two rounds settle both.
    for (int round = 0; round < 2; ++round) {
        // Measured anew in each round, since the bars set in the previous one may have changed it.
        const SIZE page = ClientSize(window);
        SetBar(window, SB_HORZ, content.cx, page.cx, offset_.x);
        SetBar(window, SB_VERT, content.cy, page.cy, offset_.y);
    }
    fitting_ = false;
    // The old offset may lie past the new limit, so it is clamped again.
    return MoveTo(window, offset_.x, offset_.y);
}

POINT ClientScroll::Scroll(HWND window, int bar, int request)
{
    const bool horizontal = bar == SB_HORZ;
    const int now = horizontal ? offset_.x : offset_.y;
    const SIZE page = ClientSize(window);
    const int pageSize = horizontal ? page.cx : page.cy;
    constexpr int Line = 16;
    int next = now;
    switch (request) {
    case SB_LINEUP:
        next = now - Line;
        break;
    case SB_LINEDOWN:
        next = now + Line;
        break;
    case SB_PAGEUP:
        next = now - pageSize;
        break;
    case SB_PAGEDOWN:
        next = now + pageSize;
        break;
    case SB_TOP:
        next = 0;
        break;
    case SB_BOTTOM:
        next = Limit(window, bar);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // The track position is read from the bar because the scroll message carries only 16 bits
        // of it.
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, bar, &info);
        next = info.nTrackPos;
        break;
    }
    default:
        return {0, 0};
    }
    return horizontal ? MoveTo(window, next, offset_.y) : MoveTo(window, offset_.x, next);
}

POINT ClientScroll::Reveal(HWND window, const RECT& content)
{
    const SIZE page = ClientSize(window);
    auto along = [](int now, int low, int high, int size) {
        // A span that is too long or begins before the view is aligned to its start. Otherwise the
        // view moves just far enough: with now 100 and size 200, a span 350 to 380 ends past 300
        // and gives 180.
        if (high - low > size || low < now)
            return low;
        if (high > now + size)
            return high - size;
        return now;
    };
    return MoveTo(window, along(offset_.x, content.left, content.right, page.cx),
        along(offset_.y, content.top, content.bottom, page.cy));
}

POINT ClientScroll::MoveTo(HWND window, int x, int y)
{
    const ScrollOffset before = offset_;
    offset_.x = std::clamp(x, 0, Limit(window, SB_HORZ));
    offset_.y = std::clamp(y, 0, Limit(window, SB_VERT));
    SetScrollPos(window, SB_HORZ, offset_.x, TRUE);
    SetScrollPos(window, SB_VERT, offset_.y, TRUE);
    return {offset_.x - before.x, offset_.y - before.y};
}

}  // namespace kelmora::win32
