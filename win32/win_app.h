#pragma once
// The Windows program's life: the main window from creation to close.

#include <windows.h>

class TForm1;

// Registers the common controls and the main window's class.
void InitControls(HINSTANCE instance);

// Routes keys through the form's dialog manager until WM_QUIT; its code.
int RunMessageLoop(TForm1& form);

// Creates and shows the main window and runs the message loop; the exit
// code once the window is closed.
int RunApplication(HINSTANCE instance, int show);
