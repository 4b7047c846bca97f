#pragma once
// The frame of a window of the program's own that stands among the system's
// edits: drawn by the visual style as an edit's frame, so that it looks as
// they do.

#include <windows.h>

namespace kelmora::win32 {

// Draws the window's client edge as the style draws a read-only edit's
// frame; false when no style is in use, and the classic sunken edge is
// then the system's to draw.
bool PaintThemedEdge(HWND window);

}  // namespace kelmora::win32
