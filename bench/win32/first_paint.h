#pragma once
// The measuring half of the Windows start-up benchmarks: once the window is
// shown and updated, as the program does it, runs the message loop until
// nothing is left to paint, then prints one line of figures.

#include <windows.h>

// Pumps this thread's messages until no window of it waits for WM_PAINT, the
// whole first frame drawn. Prints "<name> first_paint_ms=... in_process_ms=...
// queued_paints=... since=... peak_working_set_kib=..." and returns the exit
// status: 1 when the window is not visible or still not painted after ten
// seconds. first_paint_ms is from the process start (KELMORA_LAUNCH_TIME),
// in_process_ms from `startMs` (NowMs() at the top of wWinMain);
// queued_paints counts the WM_PAINT messages left after UpdateWindow.
int ReportFirstPaint(const char* name, HWND window, double startMs);
