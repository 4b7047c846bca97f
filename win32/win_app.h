#pragma once
// The Windows program's life: the main window from creation to close.

#include <windows.h>

// Creates and shows the main window and runs the message loop; the exit
// code once the window is closed.
int RunApplication(HINSTANCE instance, int show);
