#include "win32/t_spin_edit.h"

#include <commctrl.h>

#include "form/counter_rule.h"
#include "win32/input_filter.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {

void TSpinEdit::Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font)
{
    const kelmora::Bounds& b = form.bounds;
    HWND edit = ChildWindow::Create(parent, form.name,
        {L"EDIT", std::to_wstring(kelmora::CounterStart), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
            WS_EX_CLIENTEDGE, {b.left, b.top, b.left + b.width, b.top + b.height}, id,
            Widen(form.spokenName)},
        font);
    HWND arrows = arrows_.Create(parent, std::string(form.name) + " arrows",
        {UPDOWN_CLASSW, L"", WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, {},
            0},
        font);
    SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    SendMessageW(arrows, UDM_SETRANGE32, kelmora::CounterMin, kelmora::CounterMax);
    SendMessageW(arrows, UDM_SETPOS32, 0, kelmora::CounterStart);
    Lay({b.left, b.top, b.left + b.width, b.top + b.height}, font);
}

void TSpinEdit::Lay(const RECT& bounds, HFONT font)
{
    // The arrows sit inside the counter's width at its right edge, full
    // height; aligning them to the buddy leaves a gap or an overlap that
    // differs between systems, so both are placed here. They keep the width
    // the system gave them.
    RECT arrowsRect{};
    GetWindowRect(arrows_.Handle(), &arrowsRect);
    const int arrowsWidth = arrowsRect.right - arrowsRect.left;
    const int height = bounds.bottom - bounds.top;
    SetWindowPos(Handle(), nullptr, bounds.left, bounds.top,
        bounds.right - bounds.left - arrowsWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(arrows_.Handle(), nullptr, bounds.right - arrowsWidth, bounds.top, arrowsWidth,
        height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

std::string TSpinEdit::Text() const { return Narrow(WindowText(Handle())); }

int TSpinEdit::Value() const { return kelmora::CounterValue(Text()); }

void TSpinEdit::OnCommand(int code)
{
    switch (code) {
    case EN_UPDATE:
        KeepInput(Handle(), kelmora::KeepCounterText);
        break;
    case EN_CHANGE:
        SendMessageW(arrows_.Handle(), UDM_SETPOS32, 0, Value());
        break;
    case EN_KILLFOCUS: {
        const std::wstring shown = WindowText(Handle());
        const std::wstring value = Widen(kelmora::CounterTextOnLeaving(Narrow(shown)));
        if (value != shown)
            SetWindowTextW(Handle(), value.c_str());
        break;
    }
    default:
        break;
    }
}

LRESULT TSpinEdit::Arrows::OnNotify(const NMHDR& header)
{
    if (header.code != UDN_DELTAPOS)
        return 0;
    counter_.Step(reinterpret_cast<const NMUPDOWN&>(header).iDelta);
    // The counter's text is the value; the arrows keep no position of their own.
    return TRUE;
}

void TSpinEdit::Step(int delta)
{
    const int next = kelmora::CounterStep(Narrow(WindowText(Handle())), delta);
    SetWindowTextW(Handle(), std::to_wstring(next).c_str());
}

}  // namespace kelmora::win32
