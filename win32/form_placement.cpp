#include "win32/form_placement.h"

#include <algorithm>
#include <utility>

#include "form/cell_rule.h"
#include "form/dpi_scale.h"
#include "win32/form_font.h"
#include "win32/window_dpi.h"

namespace kelmora::win32 {

FormPlacement::FormPlacement(const FormChildren& children)
    : children_(children)
    , dpi_(ScreenDpi())
    , font_(CreateFormFont(dpi_))
{
}

kelmora::Bounds FormPlacement::WindowBounds() const
{
    return kelmora::ScaleToDpi(kelmora::FormBounds, dpi_);
}

void FormPlacement::Attach(HWND window)
{
    window_ = window;
    if (const int dpi = WindowDpi(window_); dpi != dpi_) {
        dpi_ = dpi;
        font_ = CreateFormFont(dpi_);
        const kelmora::Bounds b = WindowBounds();
        SetWindowPos(
            window_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void FormPlacement::FitCellFont()
{
    // A face wider than the form's own (the system's stand-in where the form's
    // bitmap font is missing) would scroll the first of three digits out of
    // the cell's inside, its client edge off, its margins none. The narrowest
    // cell is the width scaled and rounded down.
    const int narrowest = kelmora::CellWidth * dpi_ / kelmora::FormDpi;
    cellFont_
        = FitDigits(font_.get(), kelmora::CellDigits, narrowest - 2 * GetSystemMetrics(SM_CXEDGE));
}

void FormPlacement::Place(ChildWindow& control, kelmora::Point at) const
{
    control.formBounds.left = at.x;
    control.formBounds.top = at.y;
    // Its edges are scaled at the new place, so its size may differ by a
    // pixel from the one it had at the old.
    const RECT bounds = OnScreen(control.formBounds);
    SetWindowPos(control.Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormPlacement::Reveal(const ChildWindow& control)
{
    ShiftChildren(scroll_.Reveal(window_, ContentBounds(control)));
}

void FormPlacement::Scroll(int bar, int request)
{
    ShiftChildren(scroll_.Scroll(window_, bar, request));
}

void FormPlacement::FitClientArea()
{
    SIZE content{};
    children_.ForEach([&](const ChildWindow& control) {
        if (!control.Handle() || !(GetWindowLongPtrW(control.Handle(), GWL_STYLE) & WS_VISIBLE))
            return;
        const RECT r = ContentBounds(control);
        content.cx = std::max<LONG>(content.cx, r.right);
        content.cy = std::max<LONG>(content.cy, r.bottom);
    });
    ShiftChildren(scroll_.Fit(window_, content));
}

void FormPlacement::ChangeDpi(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    // The old fonts stay alive until every control has its new one.
    FontObject oldFont = std::exchange(font_, CreateFormFont(dpi_));
    FontObject oldCellFont = std::move(cellFont_);
    if (!children_.cells.empty())
        FitCellFont();
    // Laid again from the content's top left; the window's view then
    // follows the focus.
    ShiftChildren(scroll_.Scroll(window_, SB_HORZ, SB_TOP));
    ShiftChildren(scroll_.Scroll(window_, SB_VERT, SB_TOP));
    LayOut();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
}

RECT FormPlacement::ContentBounds(const ChildWindow& control) const
{
    RECT bounds{};
    bool first = true;
    for (HWND part : control.Windows()) {
        if (!part)
            continue;
        RECT r{};
        GetWindowRect(part, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        const ScrollOffset offset = scroll_.Offset();
        OffsetRect(&r, offset.x, offset.y);
        if (first)
            bounds = r;
        else
            UnionRect(&bounds, &bounds, &r);
        first = false;
    }
    return bounds;
}

RECT FormPlacement::OnScreen(const kelmora::Bounds& form) const
{
    const kelmora::Bounds b = kelmora::ScaleToDpi(form, dpi_);
    const ScrollOffset offset = scroll_.Offset();
    return {b.left - offset.x, b.top - offset.y, b.left + b.width - offset.x,
        b.top + b.height - offset.y};
}

void FormPlacement::LayOut()
{
    for (const std::unique_ptr<ChildWindow>& control : children_.parts)
        if (control)
            control->Lay(OnScreen(control->formBounds), font_.get());
    for (const std::unique_ptr<TMaskEdit>& cell : children_.cells)
        cell->Lay(OnScreen(cell->formBounds), CellFont());
}

void FormPlacement::ShiftChildren(POINT moved)
{
    if (moved.x == 0 && moved.y == 0)
        return;
    // One batch for every window, the counters' arrows included: moving a
    // hundred cells one by one repaints the window a hundred times.
    HDWP batch = BeginDeferWindowPos(
        static_cast<int>(children_.parts.size() + 2 + children_.cells.size()));
    children_.ForEach([&](const ChildWindow& control) {
        for (HWND part : control.Windows()) {
            if (!part || !batch)
                continue;
            RECT r{};
            GetWindowRect(part, &r);
            MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
            batch = DeferWindowPos(batch, part, nullptr, r.left - moved.x, r.top - moved.y, 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    });
    if (batch)
        EndDeferWindowPos(batch);
    InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace kelmora::win32
