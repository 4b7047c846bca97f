/*
 * Shows the window, lets the event loop run to the first painted frame and takes the figures at
 * once, before any file is written or text printed. Each failure prints its reason to stderr and
 * returns 1, so the line on stdout appears only when all its figures exist.
 */
#include "bench/startup_probe.h"

#include <clocale>
#include <cstdio>

#include <QWidget>

#include "bench/paint_watch.h"
#include "bench/process_clock.h"

int ReportFirstPaint(
    const char* name, QWidget& window, std::chrono::steady_clock::time_point mainStart)
{
    // Installed before show(), so that no early paint is missed.
    PaintWatch watch(InWindow(window));
    window.show();
    const bool painted = watch.WaitForPaint();
    const auto frameDone = std::chrono::steady_clock::now();
    // MsSinceLaunch reads the clock itself, so work placed ahead of this call would count as
    // start-up time.
    const std::optional<double> sinceLaunch = MsSinceLaunch();
    const long peakKiB = PeakRssKiB();
    // After the peak is read: the copy's own memory does not count.
    if (!SaveSmapsIfAsked()) {
        std::fprintf(stderr, "%s: KELMORA_SMAPS_OUT could not be written\n", name);
        return 1;
    }
    if (!painted) {
        std::fprintf(stderr, "%s: the window did not paint\n", name);
        return 1;
    }
    if (!sinceLaunch) {
        std::fprintf(stderr, "%s: no KELMORA_LAUNCH_TIME; run it through bench/startup.sh\n", name);
        return 1;
    }
    // QApplication took the user's locale; the figures are read by scripts.
    std::setlocale(LC_NUMERIC, "C");
    // sinceLaunch can be dereferenced here because the empty case has already returned.
    std::printf("%s first_paint_ms=%.3f main_to_paint_ms=%.3f vmhwm_kib=%ld\n", name, *sinceLaunch,
        std::chrono::duration<double, std::milli>(frameDone - mainStart).count(), peakKiB);
    return 0;
}
