#pragma once
// Text put on the clipboard as the system's edit controls put it.

#include <windows.h>

#include <string_view>

namespace kelmora::win32 {

// Puts `text` (lines ending with "\r\n") on the clipboard as Unicode text,
// owned by `owner`; false when the clipboard or the memory is refused.
bool PutTextOnClipboard(HWND owner, std::wstring_view text);

}  // namespace kelmora::win32
