#include "win32/t_memo.h"

#include "win32/accessible_name.h"
#include "win32/input_filter.h"
#include "win32/report_view.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {

void TMemo::Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font)
{
    const kelmora::Bounds& b = form.bounds;
    spokenName_ = Widen(form.spokenName);
    // The edit styles tell the tools what the area is; the view reads none.
    ChildWindow::Create(parent, form.name,
        {ReportViewClass(), L"",
            (form.visible ? WS_VISIBLE : 0u) | WS_TABSTOP | ES_MULTILINE | ES_READONLY
                | ES_AUTOVSCROLL,
            WS_EX_CLIENTEDGE, {b.left, b.top, b.left + b.width, b.top + b.height}, id, spokenName_},
        font);
}

void TMemo::Append(const std::string& report) { AppendReport(Handle(), report); }

LRESULT TMemo::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A screen reader asks the window of our own class what it is: a text,
    // read-only, whose value is the reports.
    if (message == WM_GETOBJECT && !spokenName_.empty()) {
        HWND window = Handle();
        if (const LRESULT object = ReadOnlyTextObject(
                window, wParam, lParam, spokenName_, [window] { return WindowText(window); }))
            return object;
    }
    return ChildWindow::OnMessage(message, wParam, lParam);
}

}  // namespace kelmora::win32
