/*
 * Copies text into a movable global block and hands the block to the clipboard, freeing it itself
 * on each path where the hand-over fails.
 */
#include "win32/clipboard_text.h"

#include <algorithm>

namespace kelmora::win32 {

bool PutTextOnClipboard(HWND owner, std::wstring_view text)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory)
        return false;
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    if (!copy) {
        GlobalFree(memory);
        return false;
    }
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    // The block is filled before this, so a failed allocation leaves the previous clipboard
    // contents alone.
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once set, the memory is the clipboard's.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!set)
        GlobalFree(memory);
    CloseClipboard();
    return set;
}

}  // namespace kelmora::win32
