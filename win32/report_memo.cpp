#include "win32/report_memo.h"

#include "win32/wide_text.h"

namespace kelmora::win32 {

namespace {

bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

// Where the report area may wrap a line: at blanks, as the Linux window
// wraps. `text` is one line of `count` characters. Without its own
// procedure the edit control may look for breaks through the whole text
// (Wine's analyses all of it again after every change), so each append
// would cost as much as the report is long.
int CALLBACK BreakAtBlanks(LPWSTR text, int index, int count, int action)
{
    switch (action) {
    case WB_ISDELIMITER:
        return index >= 0 && index < count && IsBlank(text[index]) ? TRUE : FALSE;
    case WB_LEFT:
        // The start of the word before `index`.
        while (index > 0 && IsBlank(text[index - 1]))
            --index;
        while (index > 0 && !IsBlank(text[index - 1]))
            --index;
        return index;
    case WB_RIGHT:
        // The start of the next word from the character before `index`: the
        // edit asks with the caret plus one (and a wrap with the last break
        // plus one), so a caret on the blank just before a word stops at
        // that word.
        if (index > 0)
            --index;
        while (index < count && !IsBlank(text[index]))
            ++index;
        while (index < count && IsBlank(text[index]))
            ++index;
        return index;
    default:
        return 0;
    }
}

}  // namespace

void LiftTextLimit(HWND memo) { SendMessageW(memo, EM_SETLIMITTEXT, 0, 0); }

void AppendReport(HWND memo, const std::string& report)
{
    // Set before the first report, while the area is empty: setting it
    // wraps the whole text again.
    const auto breaks = reinterpret_cast<LPARAM>(&BreakAtBlanks);
    if (SendMessageW(memo, EM_GETWORDBREAKPROC, 0, 0) != breaks)
        SendMessageW(memo, EM_SETWORDBREAKPROC, 0, breaks);
    const int end = GetWindowTextLengthW(memo);
    const std::wstring text = (end > 0 ? L"\r\n" : L"") + WithCrLf(Widen(report));
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace kelmora::win32
