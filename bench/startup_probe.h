#pragma once
// The measuring half of the start-up benchmarks: shows a window, waits for
// its first frame and prints one line of figures.

#include <chrono>

class QWidget;

// Prints "<name> first_paint_ms=... paint_event_ms=... to_main_ms=...
// main_to_paint_ms=... since=... vmhwm_kib=..." and returns the exit status
// (1 when no paint came). Times are from the process start (see
// TimeSinceLaunch) except main_to_paint_ms, which starts at mainStart.
// first_paint_ms ends when the event-loop pass that delivered the first paint
// event to the window or a widget in it returns, the whole frame drawn;
// paint_event_ms ends when that first paint event arrived.
int ReportFirstPaint(
    const char* name, QWidget& window, std::chrono::steady_clock::time_point mainStart);
