#pragma once
// The name a screen reader says for a control, given through Active
// Accessibility: the control answers WM_GETOBJECT for its client area with
// the system's own accessible object for it, the name replaced and all else
// (role, value, state, place) the system's.

#include <windows.h>

#include <functional>
#include <string>

namespace kelmora::win32 {

// The answer to WM_GETOBJECT (wParam, lParam) for the window's client area
// named `name`; 0 (the system's answer) for any other object or when the
// accessibility libraries are missing.
LRESULT NamedClientObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name);

// The same for a window of the program's own class that shows read-only
// text: besides the name, the role of a text, `value()` as its value, and
// the state read-only and focusable (and focused when it is).
LRESULT ReadOnlyTextObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name,
    std::function<std::wstring()> value);

}  // namespace kelmora::win32
