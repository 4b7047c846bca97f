#pragma once
// Puts the main window in the state a benchmark starts from, through its
// widgets as a user would leave them.

#include "tests/support/state_builder.h"
#include "ui/error_box.h"

namespace kelmora::qt {
class TForm1;
}
using kelmora::qt::TForm1;

// Sets the counters for R rows and C columns (before "Создать").
void SetCounters(const TForm1& form, int R, int C);

// Types the problem's numbers into the grid's cells (after "Создать").
void FillCells(const TForm1& form, const kelmora::testing::Problem& problem);

// An error box during a benchmark means it measures the wrong path: the
// window made with this presenter stops the program with the box's message
// instead of waiting on a modal box.
kelmora::qt::ErrorPresenter StopOnErrorBox();

// Picks the headless platform when none is chosen and no display is known,
// so the program can be started from a plain terminal.
void DefaultToOffscreen();
