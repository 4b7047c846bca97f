#pragma once
// The one font every control of the window uses.

#include <windows.h>

#include <string>

#include "win32/gdi_object.h"

namespace kelmora::win32 {

// "MS Sans Serif" at a character height of 11 pixels at 96 pixels per inch
// (height -11), scaled to dpi; throws a WindowsError when the system makes
// no font.
FontObject CreateFormFont(int dpi);

// The height of a line of text in the font, internal leading included.
int LineHeight(HFONT font);

// Width and height of the text in the font.
SIZE TextExtent(HFONT font, const std::wstring& text);

// A narrower cut of the font's face, its height kept, in which `digits`
// digits of any kind fit in `width` pixels with the caret after them; empty
// when the font fits as it is (the form's bitmap face does) or no cut of the
// face fits. Throws a WindowsError when the system makes no font.
FontObject FitDigits(HFONT font, int digits, int width);

}  // namespace kelmora::win32
