#include "win32/child_window.h"

#include <commctrl.h>

#include <utility>

#include "win32/accessible_name.h"
#include "win32/windows_error.h"

namespace kelmora::win32 {

ChildWindow::~ChildWindow()
{
    if (window_)
        DestroyWindow(window_);
}

namespace {

// The property that carries the object on its window: only the form's
// controls have it, and any other window's user data is not ours to read.
constexpr wchar_t ObjectProperty[] = L"Kelmora.ChildWindow";

}  // namespace

ChildWindow* ChildWindow::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    // Reading the user data stays in the process; a property is a request to
    // Wine's server, so it is read only for a window wrapped over ours.
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ControlProc))
        return reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return static_cast<ChildWindow*>(GetPropW(window, ObjectProperty));
}

HWND ChildWindow::Create(
    HWND parent, std::string_view name, const ControlParams& params, HFONT font)
{
    const RECT& b = params.bounds;
    HWND window = CreateWindowExW(params.exStyle, params.windowClass, params.text.c_str(),
        WS_CHILD | params.style, b.left, b.top, b.right - b.left, b.bottom - b.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(params.id)),
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (!window)
        ThrowLastError("Не удалось создать элемент окна " + std::string(name));
    // Not comctl32's SetWindowSubclass: its procedure reads a window property
    // on every message, which under Wine is a request to the server.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    classProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProc)));
    if (!classProc_ || !SetPropW(window, ObjectProperty, this)) {
        classProc_ = nullptr;
        DestroyWindow(window);
        ThrowLastError("Не удалось подключить элемент окна " + std::string(name));
    }
    window_ = window;
    name_ = name;
    spokenName_ = params.spokenName;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
}

void ChildWindow::Lay(const RECT& bounds, HFONT font)
{
    SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

LRESULT ChildWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && !spokenName_.empty())
        if (const LRESULT named = NamedClientObject(window_, wParam, lParam, spokenName_))
            return named;
    LRESULT result = CallWindowProcW(classProc_, window_, message, wParam, lParam);
    if (message == WM_SETFOCUS && OnEnter)
        OnEnter();
    return result;
}

LRESULT ChildWindow::Unhook(HWND window, WPARAM wParam, LPARAM lParam)
{
    window_ = nullptr;
    const WNDPROC classProc = std::exchange(classProc_, nullptr);
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&ControlProc))
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    RemovePropW(window, ObjectProperty);
    return CallWindowProcW(classProc, window, WM_NCDESTROY, wParam, lParam);
}

LRESULT CALLBACK ChildWindow::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* control = reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control || !control->classProc_)
        return DefWindowProcW(window, message, wParam, lParam);
    // The parent destroys its children before itself: the object lives on
    // without a window and destroys nothing.
    if (message == WM_NCDESTROY)
        return control->Unhook(window, wParam, lParam);
    return Guarded(
        window, message, nullptr, [&] { return control->OnMessage(message, wParam, lParam); });
}

}  // namespace kelmora::win32
