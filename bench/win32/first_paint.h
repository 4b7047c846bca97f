#pragma once
// The measuring half of the Windows start-up benchmarks: runs the message
// loop of a shown window until its first frame is drawn, then prints one
// line of figures.

#include <windows.h>

// Pumps messages until a WM_PAINT for `window` or one of its children has
// been dispatched and no further paint is pending for this thread, the
// whole first frame drawn. Prints "<name> first_paint_ms=... in_process_ms=...
// since=... peak_working_set_kib=..." and returns the exit status: 1 when
// the window closed or no paint came within ten seconds. first_paint_ms is
// from the process start (KELMORA_LAUNCH_TIME), in_process_ms from
// `startMs` (NowMs() at the top of wWinMain).
int ReportFirstPaint(const char* name, HWND window, double startMs);
