/*
 * Reads the process's own figures from the environment, the real-time clock and /proc, so it
 * depends on Linux. The three functions share no state and can be called in any order, but each
 * reports the moment of its call.
 */
#include "bench/process_clock.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

std::optional<double> MsSinceLaunch()
{
    const char* text = std::getenv("KELMORA_LAUNCH_TIME");
    if (!text)
        return std::nullopt;
    // "1712345678.123456": whole seconds and the fraction parsed apart, so no
    // precision is lost to a double holding the whole epoch time.
    char* end = nullptr;
    const long long whole = std::strtoll(text, &end, 10);
    if (end == text)
        return std::nullopt;
    double fraction = 0;
    // bash writes the fraction with the locale's decimal sign, hence the comma.
    if (*end == '.' || *end == ',') {
        double scale = 0.1;
        for (const char* p = end + 1; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            fraction += (*p - '0') * scale;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Whole seconds are subtracted as integers first. Launched at 100.75 and read at 102.25: 2 +
    // 0.25 - 0.75 = 1.5 s, returned as 1500.
    const double wholeDiff = static_cast<double>(now.tv_sec - whole);
    return (wholeDiff + static_cast<double>(now.tv_nsec) * 1e-9 - fraction) * 1e3;
}

long PeakRssKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

bool SaveSmapsIfAsked()
{
    const char* out = std::getenv("KELMORA_SMAPS_OUT");
    if (!out)
        return true;
    std::ifstream smaps("/proc/self/smaps");
    std::ofstream copy(out);
    copy << smaps.rdbuf();
    return static_cast<bool>(copy);
}
