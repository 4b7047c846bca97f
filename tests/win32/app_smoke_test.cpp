// The real kelmora.exe: it starts, shows its window, and closing the window
// ends it with exit code 0 and no prompt, the error box open or not.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "form/form_caption.h"
#include "tests/win32/program_window.h"
#include "win32/wide_text.h"

namespace {

using kelmora::win32::Narrow;

TEST(App, StartsShowsItsWindowAndClosesWithCodeZero)
{
    const kelmora::testing::StartedProgram program(KELMORA_EXE);
    ASSERT_TRUE(program.Started())
        << "cannot start " << KELMORA_EXE << ": error " << program.StartError();
    const HWND window = program.WaitForWindow();
    ASSERT_NE(window, nullptr) << "no window within 30 seconds";
    wchar_t caption[64]{};
    GetWindowTextW(window, caption, 64);
    EXPECT_EQ(Narrow(caption), kelmora::FormCaption);

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.Process(), 30000), WAIT_OBJECT_0) << "still running";
    DWORD code = 1;
    GetExitCodeProcess(program.Process(), &code);
    EXPECT_EQ(code, 0u);
}

BOOL CALLBACK FindErrorBox(HWND window, LPARAM data)
{
    wchar_t name[16]{};
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
}

// The error box the program's thread shows, nullptr while there is none.
HWND ErrorBoxOf(DWORD thread)
{
    HWND found = nullptr;
    EnumThreadWindows(thread, FindErrorBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Another program closes the window while the error box shows: the box goes
// with its owner and the program ends as when no box shows.
TEST(App, ClosedUnderTheErrorBoxEndsWithCodeZero)
{
    const kelmora::testing::StartedProgram program(KELMORA_EXE);
    ASSERT_TRUE(program.Started())
        << "cannot start " << KELMORA_EXE << ": error " << program.StartError();
    const HWND window = program.WaitForWindow();
    ASSERT_NE(window, nullptr) << "no window within 30 seconds";
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    SendMessageW(FindWindowExW(window, nullptr, L"BUTTON", L"Создать"), BM_CLICK, 0, 0);
    // Posted: the click does not return while its box shows.
    PostMessageW(FindWindowExW(window, nullptr, L"BUTTON", L"Ввод"), BM_CLICK, 0, 0);
    HWND box = nullptr;
    for (int tries = 0; tries < 600 && !box; ++tries) {
        if (WaitForSingleObject(program.Process(), 50) == WAIT_OBJECT_0)
            break;
        box = ErrorBoxOf(thread);
    }
    ASSERT_NE(box, nullptr) << "no error box within 30 seconds";

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(program.Process(), 30000), WAIT_OBJECT_0) << "still running";
    DWORD code = 1;
    GetExitCodeProcess(program.Process(), &code);
    EXPECT_EQ(code, 0u);
}

}  // namespace
