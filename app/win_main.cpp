// Starts the Windows program: registers the window classes, creates the main
// window and runs the message loop until the window is closed.

#include <windows.h>

#include "win32/win_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    return RunApplication(instance, show);
}
