#pragma once
// The Windows program's life: the main window from creation to close.

#include <windows.h>

#include <functional>

#include "win32/error_box.h"

namespace kelmora::win32 {

class TForm1;

// Registers the common controls and the main window's class; throws a
// WindowsError when the system refuses.
void InitControls(HINSTANCE instance);

// Routes keys through the form's dialog manager until WM_QUIT; its code.
int RunMessageLoop(TForm1& form);

// Creates and shows the main window and runs the message loop; the exit
// code once the window is closed.
int RunApplication(HINSTANCE instance, int show);

// Runs the program's body; an exception that escapes it goes to the
// presenter with its message and the code is 1.
int RunGuarded(const std::function<int()>& body, const ErrorPresenter& errors);

}  // namespace kelmora::win32
