#pragma once
// One control of the main window: owns its window, destroys it with itself
// unless the window went first (the parent destroys its children), and
// receives its own messages and the notifications its parent reflects.
//
// The control's window runs through the object's window procedure, which
// finds the object in the window's user data and passes on to the class's
// own procedure; a handler's failure goes to the top-level window as
// WindowFailed. The object also rides on a property of its window, for a
// window that another procedure wraps in turn (the arrows wrap a counter's
// edit), so the parent finds the object behind any notification's handle.

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "form/form_layout.h"
#include "win32/window_proc.h"

namespace kelmora::win32 {

// What a control is created with; its window gets WS_CHILD besides the style.
struct ControlParams {
    const wchar_t* windowClass = nullptr;
    std::wstring text;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT bounds{};  // in the parent's client area
    int id = 0;
    std::wstring spokenName = {};  // what a screen reader says; empty: the system's name
};

class ChildWindow {
public:
    ChildWindow() = default;
    virtual ~ChildWindow();
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // The object behind one of the form's control windows, nullptr for any
    // other window.
    static ChildWindow* FromHandle(HWND window);

    HWND Handle() const { return window_; }
    const std::string& Name() const { return name_; }

    // The control's windows: its own, and a second one for a control made of
    // two (a counter's arrows), else nullptr.
    virtual std::array<HWND, 2> Windows() const { return {window_, nullptr}; }

    // Called when the control takes the focus.
    std::function<void()> OnEnter;

    // Where the control stands on the scrolled area at 96 pixels per inch;
    // the window scales it to its own density.
    kelmora::Bounds formBounds;

    // Moves and sizes the control to bounds in the parent's client area and
    // gives it the font; a control of two windows places both.
    virtual void Lay(const RECT& bounds, HFONT font);

    // The parent's WM_COMMAND and WM_NOTIFY for this control.
    virtual void OnCommand(int /*code*/) { }
    virtual LRESULT OnNotify(const NMHDR& /*header*/) { return 0; }
    // The parent's WM_CTLCOLORSTATIC for this control: a brush, or nullptr
    // for the form's colours.
    virtual HBRUSH OnColor(HDC /*dc*/) { return nullptr; }

    // Creates the window as a child of parent, in the given font; throws a
    // WindowsError when the system refuses.
    HWND Create(HWND parent, std::string_view name, const ControlParams& params, HFONT font);

protected:
    // The control's own messages; the default passes them on.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // WM_NCDESTROY: the class's own procedure back on the window, and the
    // object without a window.
    LRESULT Unhook(HWND window, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    WNDPROC classProc_ = nullptr;  // the window class's own procedure
    std::string name_;
    std::wstring spokenName_;
};

}  // namespace kelmora::win32
