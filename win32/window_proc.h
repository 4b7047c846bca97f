#pragma once
// How the windows the program creates or subclasses take their messages.
//
// Every window procedure of the program calls its handlers through
// Guarded: no exception crosses into the system's frames, and a failure has
// one way to the user, the top-level window's error presenter.
//
// A window of a class the program registers finds its object in its extra
// bytes (the class has room for one pointer): stored at WM_NCCREATE and
// dropped at WM_NCDESTROY, by ObjectWindowProc alone. The user data stays
// free for ChildWindow, which subclasses such a window in turn (the report
// area).

#include <windows.h>

#include <exception>
#include <memory>

namespace kelmora::win32 {

// Sent by a window whose handler failed to its top-level window; lParam
// points to the failure (read it with FailureOf), valid during the send.
// The window that shows it answers TRUE; any other answer, as 0 from a
// window that does not know the message, leaves it untold.
inline constexpr UINT WindowFailed = WM_APP + 1;

inline const std::exception_ptr& FailureOf(LPARAM lParam)
{
    return *reinterpret_cast<const std::exception_ptr*>(lParam);
}

// What the window does with `failure`, its handler's for `message`. While
// the window is being made (WM_NCCREATE, WM_CREATE) the window is refused,
// and the failure kept in `creation`, when given, for the creator to throw
// again. Any other failure goes to the top-level window as WindowFailed;
// told to nobody, the window cannot go on, and the message loop ends with
// code 1, the program's exit code.
LRESULT WindowFailure(
    HWND window, UINT message, std::exception_ptr failure, std::exception_ptr* creation) noexcept;

// handle() for the window's message, its failure to WindowFailure.
template <typename Handle>
LRESULT Guarded(HWND window, UINT message, std::exception_ptr* creation, Handle&& handle) noexcept
{
    try {
        return handle();
    } catch (...) {
        return WindowFailure(window, message, std::current_exception(), creation);
    }
}

// The two ways an object stands behind a window of a registered class.
//
// Made by the window at WM_NCCREATE as Object(window) and deleted at
// WM_NCDESTROY (the report area). A failed creation is the creator's to
// find from CreateWindowExW, as the object goes with the window.
template <typename Object>
struct OwnedByWindow {
    static Object* Attach(HWND window, const CREATESTRUCTW& /*create*/)
    {
        return std::make_unique<Object>(window).release();
    }
    static void Detach(Object* object) noexcept { const std::unique_ptr<Object> owned(object); }
    static std::exception_ptr* CreationFailure(Object& /*object*/) { return nullptr; }
    static LRESULT OnMessage(Object& object, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return object.OnMessage(message, wParam, lParam);
    }
};

// Made by the window's creator, passed as CreateWindowExW's last argument,
// and outliving the window (the form). The object has, besides OnMessage
// (private ones need `friend struct GivenByCreator<Object>;`),
//   void Attached(HWND window);              at WM_NCCREATE
//   void Detached() noexcept;                at WM_NCDESTROY
//   std::exception_ptr& CreationFailure();   a refused creation's failure,
//                                            for the creator to throw again.
template <typename Object>
struct GivenByCreator {
    static Object* Attach(HWND window, const CREATESTRUCTW& create)
    {
        auto* object = static_cast<Object*>(create.lpCreateParams);
        object->Attached(window);
        return object;
    }
    static void Detach(Object* object) noexcept { object->Detached(); }
    static std::exception_ptr* CreationFailure(Object& object) { return &object.CreationFailure(); }
    static LRESULT OnMessage(Object& object, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return object.OnMessage(message, wParam, lParam);
    }
};

// The window procedure of a registered class: every message from
// WM_NCCREATE to WM_NCDESTROY, both excluded, goes to the object's
//   LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
// which passes what it leaves on to DefWindowProcW.
template <typename Object, typename Binding>
LRESULT CALLBACK ObjectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        Object* object = nullptr;
        try {
            object = Binding::Attach(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
        } catch (...) {
            return WindowFailure(window, message, std::current_exception(), nullptr);
        }
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(object));
        const LRESULT created = Guarded(window, message, Binding::CreationFailure(*object),
            [&] { return Binding::OnMessage(*object, message, wParam, lParam); });
        if (!created) {
            // Refused before the window was whole: whether WM_NCDESTROY
            // follows is the system's choice.
            SetWindowLongPtrW(window, 0, 0);
            Binding::Detach(object);
        }
        return created;
    }
    auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(window, 0));
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, 0, 0);
        Binding::Detach(object);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return Guarded(window, message, Binding::CreationFailure(*object),
        [&] { return Binding::OnMessage(*object, message, wParam, lParam); });
}

// A class description with that procedure and room for the object; the
// caller fills in the rest and registers it.
template <typename Object, typename Binding>
WNDCLASSEXW ObjectWindowClass(const wchar_t* name, HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ObjectWindowProc<Object, Binding>;
    windowClass.cbWndExtra = sizeof(Object*);
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    return windowClass;
}

}  // namespace kelmora::win32
