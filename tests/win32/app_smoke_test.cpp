// The real kelmora.exe: it starts, shows its window, and closing the window
// ends it with exit code 0 and no prompt.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "form/form_caption.h"
#include "win32/wide_text.h"

namespace {

using kelmora::win32::Narrow;
using kelmora::win32::Widen;

struct Search {
    DWORD process = 0;
    HWND window = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[16]{};
    GetClassNameW(window, name, 16);
    if (owner != search.process || std::wstring_view(name) != L"TForm1" || !IsWindowVisible(window))
        return TRUE;
    search.window = window;
    return FALSE;
}

TEST(App, StartsShowsItsWindowAndClosesWithCodeZero)
{
    std::wstring command = L"\"" + Widen(KELMORA_EXE) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(
        nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << "cannot start " << KELMORA_EXE << ": error " << GetLastError();

    Search search{process.dwProcessId, nullptr};
    for (int tries = 0; tries < 600 && !search.window; ++tries) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0)
            break;  // ended before showing a window
        EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    }
    ASSERT_NE(search.window, nullptr) << "no window within 30 seconds";
    wchar_t caption[64]{};
    GetWindowTextW(search.window, caption, 64);
    EXPECT_EQ(Narrow(caption), kelmora::FormCaption);

    PostMessageW(search.window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0) << "still running";
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace
