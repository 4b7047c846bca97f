// Starts the Windows program: registers the window classes, creates the main
// window and runs the message loop until the window is closed. A failure to
// start shows its reason and ends the program with code 1.

#include <windows.h>

#include "win32/win_app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    using namespace kelmora::win32;
    // Held while the program runs: the installer and the uninstaller look
    // for it and do not replace or remove kelmora.exe under a running copy.
    const HANDLE running = CreateMutexW(nullptr, FALSE, L"Kelmora.Running");
    const int code = RunGuarded([&] { return RunApplication(instance, show); }, ShowErrorBox);
    if (running != nullptr)
        CloseHandle(running);
    return code;
}
