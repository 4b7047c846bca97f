/*
 * Pumps messages while the queue holds a paint request, for about ten seconds at most, then takes
 * the readings and prints them if the window is visible and nothing waits to be painted.
 */
#include "bench/win32/first_paint.h"

#include <cstdio>

#include "bench/win32/win_clock.h"

namespace {

// The high word tells what is in the queue now; the low word only what was added since the last
// check.
bool PaintPending() { return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0; }

}  // namespace

int ReportFirstPaint(const char* name, HWND window, double startMs)
{
    const double deadline = NowMs() + 10000;
    int queuedPaints = 0;
    MSG msg;
    // PeekMessageW does not block, so the deadline is tested again even when no message comes.
    while (PaintPending() && NowMs() < deadline) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            continue;
        if (msg.message == WM_PAINT)
            ++queuedPaints;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    const double doneMs = NowMs();
    const SinceLaunch since = TimeSinceLaunch();
    const MemoryFigures memory = ProcessMemory();
    if (!IsWindowVisible(window) || PaintPending()) {
        std::fprintf(stderr, "%s: the window is not shown and painted\n", name);
        return 1;
    }
    std::printf("%s first_paint_ms=%.3f in_process_ms=%.3f queued_paints=%d since=%s "
                "peak_working_set_kib=%zu\n",
        name, since.ms, doneMs - startMs, queuedPaints, since.source.c_str(),
        memory.peakWorkingSetKiB);
    std::fflush(stdout);
    return 0;
}
