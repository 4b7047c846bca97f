#include "win32/t_form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "form/dpi_scale.h"
#include "form/error_text.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"
#include "win32/form_font.h"
#include "win32/wide_text.h"
#include "win32/window_dpi.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {
namespace {

constexpr wchar_t ClassName[] = L"TForm1";

bool IsPushButton(HWND control)
{
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

void TForm1::Register(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass))
        ThrowLastError("Не удалось зарегистрировать класс главного окна");
}

std::array<ChildWindow*, 7> TForm1::Components()
{
    return {&SpinEdit1, &SpinEdit2, &Label1, &Label2, &Button1, &Button2, &Memo1};
}

ChildWindow& TForm1::Component(std::string_view name)
{
    for (ChildWindow* control : Components())
        if (control->Name() == name)
            return *control;
    throw std::logic_error("the form has no control " + std::string(name));
}

template <typename Visit>
void TForm1::ForEachControl(Visit visit)
{
    for (ChildWindow* control : Components())
        visit(*control);
    for (const std::unique_ptr<TMaskEdit>& cell : cells_)
        visit(*cell);
}

TForm1::TForm1(HINSTANCE instance, ErrorPresenter errors)
    : errors_(std::move(errors))
    , dpi_(ScreenDpi())
    , font_(CreateFormFont(dpi_))
{
    const kelmora::Bounds b = kelmora::ScaleToDpi(kelmora::FormBounds, dpi_);
    const std::wstring caption = Widen(kelmora::FormCaption);
    if (!CreateWindowExW(0, ClassName, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
            b.left, b.top, b.width, b.height, nullptr, nullptr, instance, this)) {
        if (createFailure_)
            std::rethrow_exception(createFailure_);
        ThrowLastError("Не удалось создать главное окно");
    }
}

TForm1::~TForm1()
{
    // The window goes first and takes its children with it, while every
    // control object still lives.
    if (window_)
        DestroyWindow(window_);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // No exception crosses into the system: a failed creation refuses the
    // window and the constructor throws it again; any other failure ends
    // the handler with its message in the error box, and the program goes on.
    try {
        return form->Dispatch(message, wParam, lParam);
    } catch (...) {
        if (message == WM_CREATE) {
            form->createFailure_ = std::current_exception();
            return -1;
        }
        form->ShowFailure(std::current_exception());
    }
    return 0;
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND: {
        // The dialog manager sends IDOK and IDCANCEL for Enter and Escape
        // with the focused control as lParam; only a control's own
        // notifications carry its identifier.
        auto* from = reinterpret_cast<HWND>(lParam);
        if (ChildWindow* control = ChildWindow::FromHandle(from);
            control && LOWORD(wParam) == GetDlgCtrlID(from))
            control->OnCommand(HIWORD(wParam));
        return 0;
    }
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        ChildWindow* control = ChildWindow::FromHandle(header.hwndFrom);
        return control ? control->OnNotify(header) : 0;
    }
    case WM_CTLCOLORSTATIC: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        ChildWindow* control = ChildWindow::FromHandle(reinterpret_cast<HWND>(lParam));
        if (HBRUSH brush = control ? control->OnColor(dc) : nullptr)
            return reinterpret_cast<LRESULT>(brush);
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WindowFailed:
        return PresentFailure(errors_, window_, FailureOf(lParam));
    case WM_HSCROLL:
    case WM_VSCROLL:
        // The counters' arrows report here too; only the window's own bars
        // scroll it.
        if (lParam == 0)
            OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL: {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        for (int k = 0; k < 3 * std::abs(notches); ++k)
            OnScroll(SB_VERT, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    }
    case WM_SIZE:
        FitClientArea();
        return 0;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETFOCUS:
        // Activating the window gives the focus back to the control that had it.
        if (focus_ && IsWindowVisible(focus_))
            SetFocus(focus_);
        else if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE))
            SetFocus(first);
        return 0;
    case WM_DESTROY:
        if (endsProgram_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm1::OnCreate()
{
    // Made on a monitor of another density than the screen's.
    if (const int dpi = WindowDpi(window_); dpi != dpi_) {
        dpi_ = dpi;
        font_ = CreateFormFont(dpi_);
        const kelmora::Bounds b = kelmora::ScaleToDpi(kelmora::FormBounds, dpi_);
        SetWindowPos(
            window_, nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    HFONT font = font_.get();
    // Each control at its place scaled to the window's density; the form's
    // own place kept for laying it again.
    auto create = [&](auto& control, std::string_view name) {
        kelmora::ControlSpec form = kelmora::FormControl(name);
        control.formBounds = form.bounds;
        form.bounds = kelmora::ScaleToDpi(form.bounds, dpi_);
        control.Create(window_, form, NextId(), font);
    };
    create(SpinEdit1, "SpinEdit1");
    create(SpinEdit2, "SpinEdit2");
    create(Label1, "Label1");
    create(Label2, "Label2");
    create(Button1, "Button1");
    create(Button2, "Button2");
    create(Memo1, "Memo1");
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    ForEachControl(
        [this](ChildWindow& control) { control.OnEnter = [this, &control] { Entered(control); }; });
    FitClientArea();
}

RECT TForm1::ContentBounds(const ChildWindow& control) const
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

RECT TForm1::OnScreen(const kelmora::Bounds& form) const
{
    const kelmora::Bounds b = kelmora::ScaleToDpi(form, dpi_);
    const ScrollOffset offset = scroll_.Offset();
    return {b.left - offset.x, b.top - offset.y, b.left + b.width - offset.x,
        b.top + b.height - offset.y};
}

RECT TForm1::CellBounds(const kelmora::Bounds& form) const
{
    RECT bounds = OnScreen(form);
    bounds.bottom = bounds.top + cellHeight_;
    return bounds;
}

void TForm1::Place(ChildWindow& control, kelmora::Point at) const
{
    control.formBounds.left = at.x;
    control.formBounds.top = at.y;
    // Its edges are scaled at the new place, so its size may differ by a
    // pixel from the one it had at the old.
    const RECT bounds = OnScreen(control.formBounds);
    SetWindowPos(control.Handle(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::LayOut()
{
    for (ChildWindow* control : Components())
        control->Lay(OnScreen(control->formBounds), font_.get());
    for (const std::unique_ptr<TMaskEdit>& cell : cells_)
        cell->Lay(CellBounds(cell->formBounds), CellFont());
}

void TForm1::FitCellFont()
{
    // As high as the font's line plus the border, at the window's density.
    cellHeight_ = LineHeight(font_.get()) + kelmora::ScaleToDpi(kelmora::CellBorder, dpi_);
    // A face wider than the form's own (the system's stand-in where the form's
    // bitmap font is missing) would scroll the first of three digits out of
    // the cell's inside, its client edge off, its margins none. The narrowest
    // cell is the width scaled and rounded down.
    const int narrowest = kelmora::CellWidth * dpi_ / kelmora::FormDpi;
    cellFont_
        = FitDigits(font_.get(), kelmora::CellDigits, narrowest - 2 * GetSystemMetrics(SM_CXEDGE));
}

void TForm1::ChangeDpi(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    // The old fonts stay alive until every control has its new one.
    FontObject oldFont = std::exchange(font_, CreateFormFont(dpi_));
    FontObject oldCellFont = std::move(cellFont_);
    if (!cells_.empty())
        FitCellFont();
    // Laid again from the content's top left; the view then follows the focus.
    ShiftChildren(scroll_.Scroll(window_, SB_HORZ, SB_TOP));
    ShiftChildren(scroll_.Scroll(window_, SB_VERT, SB_TOP));
    LayOut();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea();
    if (ChildWindow* focused = ChildWindow::FromHandle(focus_))
        Entered(*focused);
}

void TForm1::Show(const ChildWindow& control, bool shown)
{
    for (HWND part : control.Windows())
        if (part)
            ShowWindow(part, shown ? SW_SHOW : SW_HIDE);
}

void TForm1::Entered(const ChildWindow& control)
{
    focus_ = control.Handle();
    // Tab to a control out of view brings it into view.
    ShiftChildren(scroll_.Reveal(window_, ContentBounds(control)));
}

void TForm1::ShiftChildren(POINT moved)
{
    if (moved.x == 0 && moved.y == 0)
        return;
    // One batch for every control: moving a hundred cells one by one
    // repaints the window a hundred times.
    HDWP batch
        = BeginDeferWindowPos(static_cast<int>(kelmora::FormControls.size() + 2 + cells_.size()));
    ForEachControl([&](const ChildWindow& control) {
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

void TForm1::FitClientArea()
{
    // The content reaches as far right and down as the shown controls do.
    SIZE content{};
    ForEachControl([&](const ChildWindow& control) {
        if (!control.Handle() || !(GetWindowLongPtrW(control.Handle(), GWL_STYLE) & WS_VISIBLE))
            return;
        const RECT r = ContentBounds(control);
        content.cx = std::max<LONG>(content.cx, r.right);
        content.cy = std::max<LONG>(content.cy, r.bottom);
    });
    ShiftChildren(scroll_.Fit(window_, content));
}

void TForm1::OnScroll(int bar, int request)
{
    ShiftChildren(scroll_.Scroll(window_, bar, request));
}

void TForm1::ShowException(std::string_view message) const
{
    if (errors_)
        errors_(window_, Widen(kelmora::ErrorBoxText(message)));
}

void TForm1::ShowFailure(const std::exception_ptr& failure) const noexcept
{
    PresentFailure(errors_, window_, failure);
}

bool TForm1::RouteKey(MSG& message)
{
    if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    // Enter on a focused button clicks it, as Space does.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus) && IsPushButton(focus)) {
            SendMessageW(focus, BM_CLICK, 0, 0);
            return true;
        }
    }
    return IsDialogMessageW(window_, &message) != 0;
}

void TForm1::Button1Click()
{
    const std::optional<kelmora::GridScreen> created
        = session_.CreateGrid(std::to_string(RowCount()), std::to_string(ColCount()));
    if (!created)
        return;
    const kelmora::GridScreen& screen = *created;
    for (const kelmora::Part part : screen.hidden)
        Show(Component(kelmora::FormControl(part).name), false);
    FitCellFont();
    for (const kelmora::GridCell& cell : screen.cells) {
        auto& edit = *cells_.emplace_back(std::make_unique<TMaskEdit>());
        // Its height comes from its font, not from the form.
        edit.formBounds = {cell.place.x, cell.place.y, kelmora::CellWidth, 0};
        edit.Create(window_, cell, CellBounds(edit.formBounds), NextId(), CellFont());
        edit.OnEnter = [this, &edit] { Entered(edit); };
    }
    for (const kelmora::PlacedControl& placed : {screen.inputButton, screen.report}) {
        ChildWindow& control = Component(kelmora::FormControl(placed.part).name);
        Place(control, placed.place);
        Show(control, true);
    }
    FitClientArea();
    // The create button had the focus and is hidden now; typing starts in
    // the first cell.
    SetFocus(cells_.at(screen.firstFocus)->Handle());
}

void TForm1::Button2Click()
{
    std::vector<std::string> cells;
    cells.reserve(cells_.size());
    for (const std::unique_ptr<TMaskEdit>& cell : cells_)
        cells.push_back(cell->Text());
    const kelmora::PressResult press = session_.Press(cells);
    if (!press.error.empty())
        return ShowException(press.error);
    Memo1.Append(press.report);
}

}  // namespace kelmora::win32
