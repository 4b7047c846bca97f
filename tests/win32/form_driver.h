#pragma once
// Drives the Win32 main window the way a user does, for the window's tests:
// keys go through the window's own routing (the dialog manager), characters
// to the focused control, clicks as button clicks. Controls are found as a
// user's tools find them: through the window's children.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "tests/support/example_2x2.h"
#include "win32/clipboard_text.h"
#include "win32/error_box.h"
#include "win32/t_form1.h"
#include "win32/t_mask_edit.h"
#include "win32/t_spin_edit.h"
#include "win32/wide_text.h"

namespace kelmora::testing {

using kelmora::win32::ChildWindow;
using kelmora::win32::ErrorPresenter;
using kelmora::win32::Narrow;
using kelmora::win32::ScrollOffset;
using kelmora::win32::TForm1;
using kelmora::win32::TMaskEdit;
using kelmora::win32::Widen;
using kelmora::win32::WithCrLf;
using kelmora::win32::WithoutCr;

// The input cells, in the window's child order, which is their creation order.
inline std::vector<const TMaskEdit*> Cells(const TForm1& form)
{
    std::vector<const TMaskEdit*> cells;
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        if (const auto* cell = dynamic_cast<const TMaskEdit*>(ChildWindow::FromHandle(child)))
            cells.push_back(cell);
    return cells;
}

inline std::vector<std::string> CellNames(const TForm1& form)
{
    std::vector<std::string> names;
    for (const TMaskEdit* cell : Cells(form))
        names.push_back(cell->Name());
    return names;
}

// The control of that name: one of the form's seven or a cell.
inline const ChildWindow* Component(const TForm1& form, std::string_view name)
{
    for (const kelmora::ControlSpec& control : kelmora::FormControls)
        if (control.name == name)
            return &form.Control(control.part);
    for (const TMaskEdit* cell : Cells(form))
        if (cell->Name() == name)
            return cell;
    return nullptr;
}

// The control's window (for a counter its edit).
inline HWND Find(const TForm1& form, std::string_view name)
{
    const ChildWindow* control = Component(form, name);
    if (!control)
        ADD_FAILURE() << "no control named " << name;
    return control ? control->Handle() : nullptr;
}

// The up-down arrows whose buddy is the counter's edit.
inline HWND UpDown(const TForm1& form, std::string_view counter)
{
    HWND edit = Find(form, counter);
    for (HWND child = GetWindow(form.Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32]{};
        GetClassNameW(child, name, 32);
        if (std::wstring_view(name) == UPDOWN_CLASSW
            && reinterpret_cast<HWND>(SendMessageW(child, UDM_GETBUDDY, 0, 0)) == edit)
            return child;
    }
    ADD_FAILURE() << "no arrows for " << counter;
    return nullptr;
}

// Where the view of the scrolled area starts.
inline ScrollOffset Offset(const TForm1& form)
{
    return {GetScrollPos(form.Handle(), SB_HORZ), GetScrollPos(form.Handle(), SB_VERT)};
}

// Where the control sits on the scrolled area, in the form's pixels: its
// place in the client area plus the scroll offset; a counter with its arrows.
inline RECT ControlBounds(const TForm1& form, std::string_view name)
{
    auto contentRect = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&r), 2);
        const ScrollOffset offset = Offset(form);
        OffsetRect(&r, offset.x, offset.y);
        return r;
    };
    const ChildWindow* control = Component(form, name);
    if (!control) {
        ADD_FAILURE() << "no control named " << name;
        return {};
    }
    RECT bounds = contentRect(control->Handle());
    if (dynamic_cast<const kelmora::win32::TSpinEdit*>(control)) {
        const RECT arrows = contentRect(UpDown(form, name));
        UnionRect(&bounds, &bounds, &arrows);
    }
    return bounds;
}

inline std::wstring Text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::string Utf8Text(HWND window) { return Narrow(Text(window)); }

// What a cell shows, less the blanks of its empty places at the end.
inline std::wstring CellText(HWND cell)
{
    std::wstring text = Text(cell);
    text.erase(text.find_last_not_of(L' ') + 1);
    return text;
}

inline bool Visible(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The name of the control that has the focus, "" for none of the form's.
inline std::string FocusName(const TForm1& form)
{
    HWND focus = GetFocus();
    const ChildWindow* control
        = IsChild(form.Handle(), focus) ? ChildWindow::FromHandle(focus) : nullptr;
    return control ? control->Name() : "";
}

// Handles what is waiting in the queue, as the message loop would.
inline void Pump(TForm1& form)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (form.RouteKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key pressed and released on the focused control, through the window's
// routing as the message loop does it.
inline void PressKey(TForm1& form, WPARAM key)
{
    HWND focus = GetFocus();
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(focus, WM_KEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16));
    Pump(form);
    // The previous-state and transition bits (30, 31) as the 32 bits of a
    // key message's lParam, whatever LPARAM's width.
    const UINT keyUp = 1u | (scan << 16) | 0xC0000000u;
    PostMessageW(GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(keyUp));
    Pump(form);
}

// A key pressed with a modifier (VK_CONTROL, VK_SHIFT) held down.
inline void PressKeyWith(TForm1& form, WPARAM modifier, WPARAM key)
{
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[modifier] = 0x80;
    SetKeyboardState(keys);
    PressKey(form, key);
    keys[modifier] = 0;
    SetKeyboardState(keys);
}

// Characters typed into the focused control.
inline void TypeChars(TForm1& form, std::wstring_view text)
{
    for (const wchar_t ch : text) {
        SendMessageW(GetFocus(), WM_CHAR, ch, 1);
        Pump(form);
    }
}

inline void PutOnClipboard(HWND owner, std::wstring_view text)
{
    ASSERT_TRUE(kelmora::win32::PutTextOnClipboard(owner, text));
}

// The main window, shown and active, as a user finds it; the error box's
// texts recorded in errors unless a presenter is given.
struct ShownForm {
    std::vector<std::string> errors;
    TForm1 form;
    ShownForm()
        : ShownForm([this](HWND, const std::wstring& text) { errors.push_back(Narrow(text)); })
    {
    }
    explicit ShownForm(ErrorPresenter presenter)
        : form(GetModuleHandleW(nullptr), std::move(presenter))
    {
        ShowWindow(form.Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form.Handle());
        SetActiveWindow(form.Handle());
        Pump(form);
    }
};

// A click of the button: it takes the focus, as under the mouse.
inline void Click(TForm1& form, std::string_view button)
{
    SendMessageW(Find(form, button), BM_CLICK, 0, 0);
    Pump(form);
}

// The middle of the control, in screen coordinates.
inline POINT Middle(HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The left button pressed or released at a screen point through the
// system's input queue, as a real mouse does it: the system, not the test,
// decides whether a press makes a double click.
inline void MouseButton(TForm1& form, POINT at, bool down)
{
    SetCursorPos(at.x, at.y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    EXPECT_EQ(SendInput(1, &input, sizeof input), 1u);
    Pump(form);
}

inline void MouseClick(TForm1& form, POINT at)
{
    MouseButton(form, at, true);
    MouseButton(form, at, false);
}

// Focuses the edit, selects all it shows and types the text over it.
inline void TypeInto(TForm1& form, HWND edit, std::wstring_view text)
{
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CLEAR, 0, 0);
    TypeChars(form, text);
}

inline void TypeInto(TForm1& form, std::string_view name, std::string_view text)
{
    TypeInto(form, Find(form, name), Widen(text));
}

// Sets both counters by typing and presses "Создать".
inline void CreateGrid(TForm1& form, int R, int C)
{
    TypeInto(form, "SpinEdit1", std::to_string(R));
    TypeInto(form, "SpinEdit2", std::to_string(C));
    Click(form, "Button1");
}

inline void TypeExample(TForm1& form)
{
    for (const auto& [name, value] : kelmora::testing::ExampleCells)
        TypeInto(form, name, value);
}

inline void Press(TForm1& form) { Click(form, "Button2"); }

// The report area's text with its line ends as the model writes them ('\n').
inline std::string Report(const TForm1& form)
{
    return Narrow(WithoutCr(Text(form.Control(kelmora::Part::Report).Handle())));
}

}  // namespace kelmora::testing
