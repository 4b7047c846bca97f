#pragma once
// The measuring half of the start-up benchmarks: shows a window, waits for
// its first frame and prints one line of figures.

#include <chrono>

class QWidget;

// Prints "<name> first_paint_ms=... main_to_paint_ms=... vmhwm_kib=..." and
// returns the exit status (1 when no paint came or the launch time is
// missing). The frame is done when the event-loop pass that delivered the
// first paint event to the window or a widget in it returns. first_paint_ms
// counts from the launch (see MsSinceLaunch), main_to_paint_ms from
// mainStart. With KELMORA_SMAPS_OUT set it also copies the mappings as they
// are at that moment (SaveSmapsIfAsked).
int ReportFirstPaint(
    const char* name, QWidget& window, std::chrono::steady_clock::time_point mainStart);
