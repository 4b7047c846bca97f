// The Windows window tests' entry: the common controls and the window class
// are registered once, as the program does before its window.

#include <gtest/gtest.h>

#include "win32/win_app.h"

int main(int argc, char** argv)
{
    kelmora::win32::InitControls(GetModuleHandleW(nullptr));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
