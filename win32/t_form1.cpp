#include "win32/t_form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "form/cell_name.h"
#include "form/cell_rule.h"
#include "form/counter_rule.h"
#include "form/form_layout.h"
#include "form/grid_layout.h"
#include "form/press.h"
#include "win32/error_box.h"
#include "win32/form_font.h"
#include "win32/input_filter.h"
#include "win32/report_memo.h"
#include "win32/wide_text.h"

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
constexpr int FirstControlId = 100;

RECT ToRect(const kelmora::Bounds& b)
{
    return {b.left, b.top, b.left + b.width, b.top + b.height};
}

// A multi-line edit asks the dialog manager for every key, Tab included, and
// for its text to be selected when Tab reaches it; the report area passes Tab
// on and keeps its selection, as the report area of the form does.
LRESULT CALLBACK ReportAreaProc(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_GETDLGCODE)
        result &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB | DLGC_HASSETSEL);
    return result;
}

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
    RegisterClassExW(&windowClass);
}

TForm1::TForm1(HINSTANCE instance)
    : font_(CreateFormFont())
{
    const kelmora::Bounds b = kelmora::FormBounds;
    const std::wstring caption = Widen(kelmora::FormCaption);
    CreateWindowExW(0, ClassName, caption.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, b.left,
        b.top, b.width, b.height, nullptr, nullptr, instance, this);
}

TForm1::~TForm1()
{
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
    return form->Dispatch(message, wParam, lParam);
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND:
        // The dialog manager sends IDOK and IDCANCEL for Enter and Escape
        // with the focused control as lParam; only a control's own
        // notifications carry its identifier.
        if (lParam && LOWORD(wParam) == GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))
            OnCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
        return OnColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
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

HWND TForm1::CreateChild(const wchar_t* windowClass, std::string_view name, const wchar_t* text,
    DWORD style, DWORD exStyle, const RECT& bounds)
{
    const auto id = static_cast<INT_PTR>(FirstControlId + children_.size());
    const ScrollOffset offset = scroll_.Offset();
    HWND child = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | style,
        bounds.left - offset.x, bounds.top - offset.y, bounds.right - bounds.left,
        bounds.bottom - bounds.top, window_, reinterpret_cast<HMENU>(id),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    children_.push_back({std::string(name), child, nullptr});
    return child;
}

void TForm1::CreateCounter(std::string_view name, const RECT& bounds)
{
    HWND edit = CreateChild(
        L"EDIT", name, L"2", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds);
    HWND arrows = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
        WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0,
        window_, nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)),
        nullptr);
    SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    SendMessageW(arrows, UDM_SETRANGE32, kelmora::CounterMin, kelmora::CounterMax);
    SendMessageW(arrows, UDM_SETPOS32, 0, kelmora::CounterMin);
    children_.back().upDown = arrows;
    // The arrows sit inside the counter's width at its right edge, full
    // height; aligning them to the buddy leaves a gap or an overlap that
    // differs between systems, so both are placed here.
    RECT arrowsRect{};
    GetWindowRect(arrows, &arrowsRect);
    const int arrowsWidth = arrowsRect.right - arrowsRect.left;
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const ScrollOffset offset = scroll_.Offset();
    SetWindowPos(edit, nullptr, bounds.left - offset.x, bounds.top - offset.y, width - arrowsWidth,
        height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(arrows, nullptr, bounds.right - arrowsWidth - offset.x, bounds.top - offset.y,
        arrowsWidth, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::OnCreate()
{
    for (const kelmora::Control& control : kelmora::FormControls) {
        const RECT bounds = ToRect(control.bounds);
        const DWORD shown = control.visible ? WS_VISIBLE : 0;
        const std::wstring caption = Widen(control.caption);
        switch (control.kind) {
        case kelmora::ControlKind::Counter:
            CreateCounter(control.name, bounds);
            break;
        case kelmora::ControlKind::Label: {
            HWND label = CreateChild(
                L"STATIC", control.name, caption.c_str(), shown | SS_LEFT | SS_NOPREFIX, 0, bounds);
            // Labels size themselves to their caption: the widths in the form
            // fit a narrower font than most machines substitute for it.
            const SIZE text = TextExtent(font_.get(), caption);
            SetWindowPos(label, nullptr, 0, 0, text.cx, control.bounds.height,
                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case kelmora::ControlKind::Button:
            CreateChild(L"BUTTON", control.name, caption.c_str(),
                shown | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0, bounds);
            break;
        case kelmora::ControlKind::Report: {
            HWND memo = CreateChild(L"EDIT", control.name, L"",
                shown | WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE,
                bounds);
            SetWindowSubclass(memo, ReportAreaProc, 0, 0);
            LiftTextLimit(memo);
            break;
        }
        }
    }
    FitClientArea();
}

const TForm1::Child* TForm1::Find(std::string_view name) const
{
    const auto found = std::find_if(
        children_.begin(), children_.end(), [&](const Child& c) { return c.name == name; });
    return found == children_.end() ? nullptr : &*found;
}

const TForm1::Child* TForm1::Find(HWND window) const
{
    const auto found = std::find_if(children_.begin(), children_.end(),
        [&](const Child& c) { return c.window == window || (c.upDown && c.upDown == window); });
    return found == children_.end() ? nullptr : &*found;
}

HWND TForm1::Control(std::string_view name) const
{
    const Child* child = Find(name);
    return child ? child->window : nullptr;
}

HWND TForm1::UpDown(std::string_view counterName) const
{
    const Child* child = Find(counterName);
    return child ? child->upDown : nullptr;
}

std::vector<std::string> TForm1::CellNames() const
{
    std::vector<std::string> names;
    for (std::size_t k = kelmora::FormControls.size(); k < children_.size(); ++k)
        names.push_back(children_[k].name);
    return names;
}

int TForm1::RowCount() const
{
    return kelmora::CounterValue(Narrow(WindowText(Control("SpinEdit1"))));
}
int TForm1::ColCount() const
{
    return kelmora::CounterValue(Narrow(WindowText(Control("SpinEdit2"))));
}

RECT TForm1::ControlBounds(std::string_view name) const
{
    const Child* child = Find(name);
    if (!child)
        return {};
    auto contentRect = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        const ScrollOffset offset = scroll_.Offset();
        OffsetRect(&r, offset.x, offset.y);
        return r;
    };
    RECT bounds = contentRect(child->window);
    if (child->upDown) {
        const RECT arrows = contentRect(child->upDown);
        UnionRect(&bounds, &bounds, &arrows);
    }
    return bounds;
}

void TForm1::Place(HWND control, int x, int y) const
{
    const ScrollOffset offset = scroll_.Offset();
    SetWindowPos(control, nullptr, x - offset.x, y - offset.y, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::ShiftChildren(POINT moved)
{
    if (moved.x == 0 && moved.y == 0)
        return;
    // One batch for every control: moving a hundred cells one by one
    // repaints the window a hundred times.
    HDWP batch = BeginDeferWindowPos(static_cast<int>(2 * children_.size()));
    auto shift = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&r), 2);
        if (batch)
            batch = DeferWindowPos(batch, control, nullptr, r.left - moved.x, r.top - moved.y, 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (const Child& child : children_) {
        shift(child.window);
        if (child.upDown)
            shift(child.upDown);
    }
    if (batch)
        EndDeferWindowPos(batch);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::FitClientArea()
{
    // The content reaches as far right and down as the shown controls do.
    SIZE content{};
    for (const Child& child : children_) {
        if (!(GetWindowLongPtrW(child.window, GWL_STYLE) & WS_VISIBLE))
            continue;
        const RECT r = ControlBounds(child.name);
        content.cx = std::max<LONG>(content.cx, r.right);
        content.cy = std::max<LONG>(content.cy, r.bottom);
    }
    ShiftChildren(scroll_.Fit(window_, content));
}

void TForm1::OnScroll(int bar, int request)
{
    ShiftChildren(scroll_.Scroll(window_, bar, request));
}

void TForm1::OnCommand(int code, HWND control)
{
    const Child* child = Find(control);
    if (!child)
        return;
    const bool isCounter = child->upDown != nullptr;
    const bool isCell = child >= children_.data() + kelmora::FormControls.size();
    switch (code) {
    case BN_CLICKED:
        if (child->name == "Button1")
            Button1Click();
        else if (child->name == "Button2")
            Button2Click();
        break;
    case EN_UPDATE:
        if (isCounter)
            KeepInput(control, kelmora::KeepCounterText);
        else if (isCell)
            KeepInput(control, kelmora::KeepCellText);
        break;
    case EN_CHANGE:
        if (isCounter)
            SendMessageW(
                child->upDown, UDM_SETPOS32, 0, kelmora::CounterValue(Narrow(WindowText(control))));
        break;
    case EN_KILLFOCUS:
        if (isCounter) {
            const std::wstring shown = WindowText(control);
            const std::wstring value = Widen(kelmora::CounterText(Narrow(shown)));
            if (value != shown)
                SetWindowTextW(control, value.c_str());
        }
        break;
    case EN_SETFOCUS:
    case BN_SETFOCUS: {
        focus_ = control;
        // Tab to a control out of view brings it into view.
        const RECT bounds = ControlBounds(child->name);
        ShiftChildren(scroll_.Reveal(window_, bounds));
        break;
    }
    default:
        break;
    }
}

LRESULT TForm1::OnNotify(const NMHDR& header)
{
    if (header.code != UDN_DELTAPOS)
        return 0;
    const Child* counter = Find(header.hwndFrom);
    if (!counter || counter->upDown != header.hwndFrom)
        return 0;
    StepCounter(*counter, reinterpret_cast<const NMUPDOWN&>(header).iDelta);
    // The counter's text is the value; the arrows keep no position of their own.
    return TRUE;
}

void TForm1::StepCounter(const Child& counter, int delta) const
{
    const int value = kelmora::CounterValue(Narrow(WindowText(counter.window)));
    const int next = std::clamp(value + delta, kelmora::CounterMin, kelmora::CounterMax);
    SetWindowTextW(counter.window, std::to_wstring(next).c_str());
}

LRESULT TForm1::OnColor(HDC dc, HWND control)
{
    // A read-only edit asks for the static colours; the report area stays
    // white like any text field, the labels take the form's face colour.
    const int colour = control == Control("Memo1") ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(dc, GetSysColor(colour));
    SetTextColor(dc, GetSysColor(colour == COLOR_WINDOW ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(colour));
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
    for (const std::string_view name : kelmora::SetupControls) {
        const Child* setup = Find(name);
        ShowWindow(setup->window, SW_HIDE);
        if (setup->upDown)
            ShowWindow(setup->upDown, SW_HIDE);
    }
    ShowWindow(Control("Button2"), SW_SHOW);

    const int C = ColCount();
    const int R = RowCount();
    const int cellHeight = kelmora::CellHeight(LineHeight(font_.get()));
    for (const kelmora::CellId& cell : kelmora::GridCells(R, C)) {
        const kelmora::Point at = kelmora::CellPosition(cell, R, C);
        HWND edit = CreateChild(L"EDIT", kelmora::CellName(cell), L"",
            WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
            {at.x, at.y, at.x + kelmora::CellWidth, at.y + cellHeight});
        // Three digits in a 25-pixel cell need the edit's own margins.
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    }
    const RECT button = ControlBounds("Button2");
    const kelmora::Point buttonAt = kelmora::InputButtonPosition(button.right - button.left, R, C);
    Place(Control("Button2"), buttonAt.x, buttonAt.y);
    const kelmora::Point reportAt = kelmora::ReportPosition(C);
    Place(Control("Memo1"), reportAt.x, reportAt.y);
    ShowWindow(Control("Memo1"), SW_SHOW);
    FitClientArea();
    // The create button had the focus and is hidden now; typing starts in
    // the first cell.
    SetFocus(Control(kelmora::CellName(kelmora::CostCell(1, 1))));
}

void TForm1::Button2Click()
{
    std::vector<kelmora::CellText> cells;
    for (std::size_t k = kelmora::FormControls.size(); k < children_.size(); ++k)
        cells.push_back({children_[k].name, Narrow(WindowText(children_[k].window))});
    const kelmora::PressResult press = kelmora::PressInput(state_, RowCount(), ColCount(), cells);
    if (!press.error.empty())
        return ShowException(window_, press.error);
    AppendReport(Control("Memo1"), press.report);
}
