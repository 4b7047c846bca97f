#include "win32/t_button.h"

#include "win32/wide_text.h"

namespace kelmora::win32 {

void TButton::Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font)
{
    // No BS_NOTIFY: with it a quick second click arrives as a double-click
    // notification instead of a click. The focus is seen on the window
    // itself.
    const kelmora::Bounds& b = form.bounds;
    ChildWindow::Create(parent, form.name,
        {L"BUTTON", Widen(form.caption),
            (form.visible ? WS_VISIBLE : 0u) | WS_TABSTOP | BS_PUSHBUTTON, 0,
            {b.left, b.top, b.left + b.width, b.top + b.height}, id, Widen(form.spokenName)},
        font);
}

void TButton::OnCommand(int code)
{
    // A disabled button still clicks when sent BM_CLICK; the form disables
    // the ones it means to be out of reach.
    if (code == BN_CLICKED && OnClick && IsWindowEnabled(Handle()))
        OnClick();
}

}  // namespace kelmora::win32
