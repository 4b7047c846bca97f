// The Windows window tests' entry: the common controls and the window class
// are registered once, as the program does before its window. The windows
// take the display's density as the program's do (its manifest asks for
// per-monitor awareness); a system without the call keeps its own.

#include <gtest/gtest.h>

#include "win32/win_app.h"

namespace {

void TakeTheDisplaysDensity()
{
    using SetContextFn = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, "SetProcessDpiAwarenessContext") : nullptr;
    if (const auto set = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(found)))
        set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

}  // namespace

int main(int argc, char** argv)
{
    TakeTheDisplaysDensity();
    kelmora::win32::InitControls(GetModuleHandleW(nullptr));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
