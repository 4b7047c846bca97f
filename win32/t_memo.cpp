#include "win32/t_memo.h"

#include "win32/report_memo.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {

void TMemo::Create(HWND parent, const kelmora::Control& form, int id, HFONT font)
{
    const kelmora::Bounds& b = form.bounds;
    HWND memo = Control::Create(parent, form.name,
        {L"EDIT", L"",
            (form.visible ? WS_VISIBLE : 0u) | WS_TABSTOP | ES_MULTILINE | ES_READONLY
                | ES_AUTOVSCROLL,
            WS_EX_CLIENTEDGE, {b.left, b.top, b.left + b.width, b.top + b.height}, id,
            Widen(form.spokenName)},
        font);
    LiftTextLimit(memo);
}

void TMemo::Append(const std::string& report) { AppendReport(Handle(), report); }

HBRUSH TMemo::OnColor(HDC dc)
{
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT TMemo::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = Control::OnMessage(message, wParam, lParam);
    // A multi-line edit asks the dialog manager for every key, Tab included,
    // and for its text to be selected when Tab reaches it; the report area
    // passes Tab on and keeps its selection.
    if (message == WM_GETDLGCODE)
        result &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB | DLGC_HASSETSEL);
    return result;
}

}  // namespace kelmora::win32
