#pragma once
// Steps the window's scenarios take again and again, as a user takes them.

#include <string>

#include "tests/support/example_2x2.h"
#include "tests/support/window_driver.h"

namespace kelmora::testing {

// Sets both counters by typing and presses "Создать".
inline void CreateGrid(WindowDriver& window, int R, int C)
{
    window.SetText("SpinEdit1", std::to_string(R));
    window.SetText("SpinEdit2", std::to_string(C));
    window.Click("Button1");
}

// Types the 2 by 2 example into its cells.
inline void TypeExample(WindowDriver& window)
{
    for (const auto& [name, text] : ExampleCells)
        window.SetText(name, text);
}

}  // namespace kelmora::testing
