#pragma once
// Drives the Win32 main window the way a user does, for the window's tests:
// keys go through the window's own routing (the dialog manager), characters
// to the focused control, clicks as button clicks.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_layout.h"
#include "tests/support/example_2x2.h"
#include "win32/error_box.h"
#include "win32/report_memo.h"
#include "win32/t_form1.h"
#include "win32/wide_text.h"

namespace driver {

inline HWND Find(const TForm1& form, std::string_view name)
{
    HWND control = form.Control(name);
    if (!control)
        ADD_FAILURE() << "no control named " << name;
    return control;
}

inline std::wstring Text(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::string Utf8Text(HWND window) { return Narrow(Text(window)); }

inline bool Visible(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The name of the control that has the focus, "" for none of the form's.
inline std::string FocusName(const TForm1& form)
{
    HWND focus = GetFocus();
    for (const kelmora::Control& control : kelmora::FormControls)
        if (form.Control(control.name) == focus)
            return std::string(control.name);
    for (const std::string& cell : form.CellNames())
        if (form.Control(cell) == focus)
            return cell;
    return "";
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
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// The main window, shown and active, as a user finds it.
struct ShownForm {
    TForm1 form{GetModuleHandleW(nullptr)};
    ShownForm()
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

inline std::string Report(const TForm1& form) { return ReportText(form.Control("Memo1")); }

// The report the example gives after n presses.
inline std::string ExampleReports(int n)
{
    std::string text;
    for (int k = 0; k < n; ++k)
        text += (k ? "\n" : "") + std::string(kelmora::testing::ExampleReport);
    return text;
}

// Records what the error box would show, instead of showing it.
class ErrorRecorder {
public:
    ErrorRecorder()
        : previous_(SetErrorPresenter(
            [this](HWND, const std::wstring& text) { messages.push_back(Narrow(text)); }))
    {
    }
    ~ErrorRecorder() { SetErrorPresenter(previous_); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    std::vector<std::string> messages;

private:
    ErrorPresenter previous_;
};

}  // namespace driver
