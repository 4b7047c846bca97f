#include "first_paint.h"

#include <cstdio>

#include "win_clock.h"

namespace {

bool InWindow(HWND top, HWND target) { return target == top || IsChild(top, target); }

}  // namespace

int ReportFirstPaint(const char* name, HWND window, double startMs)
{
    const double deadline = NowMs() + 10000;
    bool painted = false;
    MSG msg;
    while (NowMs() < deadline) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (painted)
                break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_QUIT)
            break;
        if (msg.message == WM_PAINT && InWindow(window, msg.hwnd))
            painted = true;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        // The frame is whole once no window of this thread waits for paint.
        if (painted && !GetQueueStatus(QS_PAINT))
            break;
    }
    const double doneMs = NowMs();
    const SinceLaunch since = TimeSinceLaunch();
    const MemoryFigures memory = ProcessMemory();
    if (!painted) {
        std::fprintf(stderr, "%s: the window did not paint\n", name);
        return 1;
    }
    std::printf("%s first_paint_ms=%.3f in_process_ms=%.3f since=%s peak_working_set_kib=%zu\n",
        name, since.ms, doneMs - startMs, since.source.c_str(), memory.peakWorkingSetKiB);
    std::fflush(stdout);
    return 0;
}
