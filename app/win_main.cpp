// Starts the Windows program: registers the window classes, creates the main
// window and runs the message loop until the window is closed.

#include <windows.h>

#include "win32/win_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // Held while the program runs: the installer and the uninstaller look
    // for it and do not replace or remove kelmora.exe under a running copy.
    const HANDLE running = CreateMutexW(nullptr, FALSE, L"Kelmora.Running");
    const int code = RunApplication(instance, show);
    if (running != nullptr)
        CloseHandle(running);
    return code;
}
