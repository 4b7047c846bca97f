/*
 * Reads an edit's text, passes it with the caret through a rule, and writes the result back if it
 * differs.
 */
#include "win32/input_filter.h"

#include "win32/wide_text.h"

namespace kelmora::win32 {

std::wstring WindowText(HWND window)
{
    // One unit more than the length, for the terminating null that GetWindowTextW writes but does
    // not count; the resize then drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void KeepInput(HWND edit, InputRule rule)
{
    const std::wstring shown = WindowText(edit);
    DWORD caret = 0;
    SendMessageW(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    // The rules count the caret in characters; the edit in UTF-16 units.
    const std::u32string typed = ToCodePoints(shown);
    const int cursor
        = static_cast<int>(ToCodePoints(std::wstring_view(shown).substr(0, caret)).size());
    const kelmora::KeptText kept = rule(typed, cursor);
    const std::wstring keptText = Widen(kept.text);
    // Text the rule leaves whole is not set again, so the edit's caret and selection stay as they
    // are.
    if (keptText == shown)
        return;
    SetWindowTextW(edit, keptText.c_str());
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(kept.cursor), kept.cursor);
}

}  // namespace kelmora::win32
