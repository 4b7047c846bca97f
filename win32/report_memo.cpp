/*
 * Adds text by putting an empty selection at the end and replacing it, so what is already there is
 * not rewritten.
 */
#include "win32/report_memo.h"

#include "win32/wide_text.h"

namespace kelmora::win32 {

void AppendReport(HWND memo, const std::string& report)
{
    const int end = GetWindowTextLengthW(memo);
    const std::wstring text = (end > 0 ? L"\r\n" : L"") + WithCrLf(Widen(report));
    SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(memo, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace kelmora::win32
