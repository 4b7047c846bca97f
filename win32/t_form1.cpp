/*
 * Runs the main window: it makes the controls the form describes, passes their notifications back
 * to them and scrolls and rescales them through placement_. The constructor creates the window,
 * and WM_CREATE builds the form inside that call, so the object is ready when the constructor
 * returns. Button clicks go to the form's flow, which works on session_ and calls back into this
 * object to make cells, read texts and show results. Register has to run before the first window
 * is made, and the message loop has to offer its messages to RouteKey for Tab and Enter to work.
 */
#include "win32/t_form1.h"

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "form/dpi_scale.h"
#include "form/form_flow.h"
#include "form/grid_layout.h"
#include "form/grid_screen.h"
#include "win32/t_button.h"
#include "win32/t_label.h"
#include "win32/t_mask_edit.h"
#include "win32/t_memo.h"
#include "win32/t_spin_edit.h"
#include "win32/wide_text.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {
namespace {

constexpr wchar_t ClassName[] = L"TForm1";

// Returns the base type, so that CreateControl can finish every kind in the same way.
template <typename Kind>
std::unique_ptr<ChildWindow> Made(
    HWND parent, const kelmora::ControlSpec& control, int id, HFONT font)
{
    auto made = std::make_unique<Kind>();
    made->Create(parent, control, id, font);
    return made;
}

bool IsPushButton(HWND control)
{
    // The control itself is asked, and a push button answers with one of two codes depending on
    // whether it is the default one; both count.
    const LRESULT code = SendMessageW(control, WM_GETDLGCODE, 0, 0);
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

}  // namespace

void TForm1::Register(HINSTANCE instance)
{
    WNDCLASSEXW windowClass
        = ObjectWindowClass<TForm1, GivenByCreator<TForm1>>(ClassName, instance);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour needs 1 added, so that colour 0 is not taken for
    // no brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (!RegisterClassExW(&windowClass))
        ThrowLastError("Не удалось зарегистрировать класс главного окна");
}

template <typename Kind>
Kind& TForm1::As(kelmora::Part part) const
{
    // The reference cast throws std::bad_cast when the part was made as another kind, so a
    // mismatch cannot go unnoticed.
    return dynamic_cast<Kind&>(children_.At(part));
}

TForm1::TForm1(HINSTANCE instance, ErrorPresenter errors)
    : errors_(std::move(errors))
{
    const kelmora::Bounds b = placement_.WindowBounds();
    const std::wstring caption = Widen(kelmora::FormCaption);
    // WM_CREATE arrives before this returns, with `this` handed over as the creation parameter. A
    // failure kept in createFailure_ is rethrown first, as it tells more than the system's last
    // error. The window starts hidden, since WS_VISIBLE is not given.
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

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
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
        // A control's own brush goes first; otherwise it blends into the window's background. The
        // text background is set along with the brush, or the letters would stand on boxes of
        // another colour. The system's brush must not be deleted.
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
        // Each whole notch is three line steps: a turn of 240 is 2 notches and so six SB_LINEUP
        // requests.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        for (int k = 0; k < 3 * std::abs(notches); ++k)
            OnScroll(SB_VERT, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    }
    case WM_SIZE:
        placement_.FitClientArea();
        return 0;
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    // When no control has had the focus yet, or it is now hidden, the first tab stop takes it.
    case WM_SETFOCUS:
        // Activating the window gives the focus back to the control that had it.
        if (focus_ && IsWindowVisible(focus_))
            SetFocus(focus_);
        else if (HWND first = GetNextDlgTabItem(window_, nullptr, FALSE))
            SetFocus(first);
        return 0;
    case WM_DESTROY:
        // Without the flag, destroying the window leaves the thread's message loop running.
        if (endsProgram_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm1::OnCreate()
{
    // Comes first because CreateControl reads the density and font it settles. The click handlers
    // need their buttons to exist, and the scrolled area is fitted last, when the shown controls
    // are in place.
    placement_.Attach(window_);
    kelmora::CreateForm(*this);
    As<TButton>(kelmora::Part::CreateButton).OnClick = [this] { Button1Click(); };
    As<TButton>(kelmora::Part::InputButton).OnClick = [this] { Button2Click(); };
    placement_.FitClientArea();
}

void TForm1::ChangeDpi(int dpi, const RECT& suggested)
{
    placement_.ChangeDpi(dpi, suggested);
    // The new layout starts from the content's top left, so the control with the focus may be out
    // of view and is revealed again.
    if (ChildWindow* focused = ChildWindow::FromHandle(focus_))
        Entered(*focused);
}

void TForm1::OnScroll(int bar, int request) { placement_.Scroll(bar, request); }

bool TForm1::RouteKey(MSG& message)
{
    // Messages for other windows are left to the loop. A true result means the message has been
    // dealt with and must not be dispatched again.
    if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd)))
        return false;
    // Enter on a focused button clicks it, as Space does.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus) && IsPushButton(focus)) {
            // Sent, not posted, so the click handler has finished before RouteKey returns.
            SendMessageW(focus, BM_CLICK, 0, 0);
            return true;
        }
    }
    return IsDialogMessageW(window_, &message) != 0;
}

// Both buttons work on the same session_, so what this one leaves there is what Button2Click
// starts from.
void TForm1::Button1Click() { kelmora::CreateGrid(session_, *this); }

void TForm1::Button2Click() { kelmora::EnterData(session_, *this); }

int TForm1::RowCount() const { return As<TSpinEdit>(kelmora::Part::RowsCounter).Value(); }

int TForm1::ColCount() const { return As<TSpinEdit>(kelmora::Part::ColsCounter).Value(); }

void TForm1::Entered(const ChildWindow& control)
{
    // Kept so that WM_SETFOCUS can return to this control and ChangeDpi can reveal it.
    focus_ = control.Handle();
    // Tab to a control out of view brings it into view.
    placement_.Reveal(control);
}

void TForm1::CreateControl(const kelmora::ControlSpec& control)
{
    // At its place scaled to the window's density; the form's own place is
    // kept for laying it again.
    kelmora::ControlSpec scaled = control;
    // At 144 pixels per inch a left edge of 10 becomes 15. No scroll offset is taken off, unlike
    // in CreateCell, as OnCreate makes these controls before the view can scroll.
    scaled.bounds = kelmora::ScaleToDpi(control.bounds, placement_.Dpi());
    const int id = NextId();
    std::unique_ptr<ChildWindow> made = [&]() -> std::unique_ptr<ChildWindow> {
        switch (control.kind) {
        case kelmora::ControlKind::Counter:
            return Made<TSpinEdit>(window_, scaled, id, placement_.Font());
        case kelmora::ControlKind::Label:
            return Made<TLabel>(window_, scaled, id, placement_.Font());
        case kelmora::ControlKind::Button:
            return Made<TButton>(window_, scaled, id, placement_.Font());
        case kelmora::ControlKind::Report:
            return Made<TMemo>(window_, scaled, id, placement_.Font());
        }
        // Reached when the kind matches no case above.
        throw std::logic_error("the form has a control of no kind the window makes");
    }();
    made->formBounds = control.bounds;
    // Refers to the control object, not to `made`, so it stays valid after the pointer is moved
    // into children_.
    made->OnEnter = [this, &entered = *made] { Entered(entered); };
    // at() does not grow the container, so the part's slot must already exist.
    children_.parts.at(static_cast<std::size_t>(control.part)) = std::move(made);
}

void TForm1::CreateCell(const kelmora::GridCell& cell)
{
    // The first cell settles the font for those that follow.
    if (children_.cells.empty())
        placement_.FitCellFont();
    // The reference is to the cell itself, which stays put when the vector grows, so OnEnter can
    // keep it.
    TMaskEdit& edit = *children_.cells.emplace_back(std::make_unique<TMaskEdit>());
    // Set before Create, whose place on the screen is worked out from it.
    edit.formBounds = kelmora::CellBounds(cell.place);
    edit.Create(
        window_, cell, placement_.OnScreen(edit.formBounds), NextId(), placement_.CellFont());
    edit.OnEnter = [this, &edit] { Entered(edit); };
}

void TForm1::Show(kelmora::Part part, bool shown)
{
    // A counter's arrows go with it.
    for (HWND window : children_.At(part).Windows())
        if (window)
            ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
}

void TForm1::Disable(kelmora::Part part)
{
    // A counter's arrows are a window of their own and would still turn its value if left enabled.
    for (HWND window : children_.At(part).Windows())
        if (window)
            EnableWindow(window, FALSE);
}

void TForm1::Move(kelmora::Part part, kelmora::Point place)
{
    placement_.Place(children_.At(part), place);
}

// Show and Move leave the scroll bars as they are, so this has to follow them.
void TForm1::FitContent() { placement_.FitClientArea(); }

// Cells are numbered in the order CreateCell made them; an index past the last throws
// std::out_of_range.
void TForm1::FocusCell(std::size_t index) { SetFocus(children_.cells.at(index)->Handle()); }

std::string TForm1::CounterText(kelmora::Part counter) const
{
    return As<TSpinEdit>(counter).Text();
}

std::string TForm1::CellText(std::size_t index) const { return children_.cells.at(index)->Text(); }

void TForm1::AppendReport(std::string_view lines)
{
    As<TMemo>(kelmora::Part::Report).Append(std::string(lines));
}

void TForm1::ShowError(std::string_view text)
{
    // Without a presenter the error is dropped silently.
    if (errors_)
        errors_(window_, Widen(text));
}

}  // namespace kelmora::win32
