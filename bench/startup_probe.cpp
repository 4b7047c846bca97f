#include "startup_probe.h"

#include <clocale>
#include <cstdio>

#include <QWidget>

#include "paint_watch.h"
#include "process_clock.h"

namespace {

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int ReportFirstPaint(
    const char* name, QWidget& window, std::chrono::steady_clock::time_point mainStart)
{
    PaintWatch watch(InWindow(window));
    window.show();
    const bool painted = watch.WaitForPaint();
    const auto frameDone = std::chrono::steady_clock::now();
    const SinceLaunch since = TimeSinceLaunch();
    const long peakKiB = PeakRssKiB();
    if (!painted) {
        std::fprintf(stderr, "%s: the window did not paint\n", name);
        return 1;
    }
    // QApplication took the user's locale; the figures are read by scripts.
    std::setlocale(LC_NUMERIC, "C");
    const double mainToPaint = Ms(frameDone - mainStart);
    const double toMain = since.ms - mainToPaint;
    std::printf("%s first_paint_ms=%.3f paint_event_ms=%.3f to_main_ms=%.3f main_to_paint_ms=%.3f "
                "since=%s vmhwm_kib=%ld\n",
        name, since.ms, toMain + Ms(watch.FirstPaintAt() - mainStart), toMain, mainToPaint,
        since.source.c_str(), peakKiB);
    return 0;
}
