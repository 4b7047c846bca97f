#include "win32/t_label.h"

#include "win32/form_font.h"
#include "win32/input_filter.h"
#include "win32/wide_text.h"

namespace kelmora::win32 {

void TLabel::Create(HWND parent, const kelmora::ControlSpec& form, int id, HFONT font)
{
    const std::wstring caption = Widen(form.caption);
    const SIZE text = TextExtent(font, caption);
    const kelmora::Bounds& b = form.bounds;
    ChildWindow::Create(parent, form.name,
        {L"STATIC", caption, (form.visible ? WS_VISIBLE : 0u) | SS_LEFT | SS_NOPREFIX, 0,
            {b.left, b.top, b.left + text.cx, b.top + b.height}, id},
        font);
}

void TLabel::Lay(const RECT& bounds, HFONT font)
{
    const SIZE text = TextExtent(font, WindowText(Handle()));
    ChildWindow::Lay({bounds.left, bounds.top, bounds.left + text.cx, bounds.bottom}, font);
}

}  // namespace kelmora::win32
