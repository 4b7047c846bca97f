// The real kelmora.exe: it starts, shows its window, and closing the window
// ends it with exit code 0 and no prompt.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
