#pragma once
// Scrolls a window's client area over content larger than it, with scroll
// bars shown only while the content does not fit.

#include <windows.h>

namespace kelmora::win32 {

// Where the visible part of the content starts, in content pixels.
struct ScrollOffset {
    int x = 0;
    int y = 0;
};

class ClientScroll {
public:
    // Sets both bars for content of the given size and the window's client
    // size, and keeps the offset within the new range. Returns how far the
    // offset moved, which the caller applies to the children.
    POINT Fit(HWND window, SIZE content);

    // The offset after a scroll-bar request (SB_LINEDOWN, SB_THUMBTRACK...)
    // on SB_HORZ or SB_VERT, clamped to the range; the move it makes.
    POINT Scroll(HWND window, int bar, int request);

    // The smallest move that brings the content rectangle into view.
    POINT Reveal(HWND window, const RECT& content);

    ScrollOffset Offset() const { return offset_; }

private:
    POINT MoveTo(HWND window, int x, int y);

    ScrollOffset offset_;
    bool fitting_ = false;  // setting a bar resizes the client area
};

}  // namespace kelmora::win32
