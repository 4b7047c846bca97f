/*
 * Measures the process with two clocks: the system time, compared with the launch time the shell
 * left in the environment, and the performance counter for spans inside the process. Memory comes
 * from the process counters. The functions share no state, and a failed reading leaves the
 * defaults of the returned struct.
 */
#include "bench/win32/win_clock.h"

#include <cstdlib>

#include <windows.h>

#include <psapi.h>

namespace {

// 100 ns intervals from 1601-01-01 to 1970-01-01.
constexpr unsigned long long kUnixEpochInFileTime = 116444736000000000ULL;

// Whole seconds and fraction parsed apart, so a double holding the epoch time
// loses no microseconds.
bool ParseLaunchTime(const char* text, long long& whole, double& fraction)
{
    char* end = nullptr;
    whole = std::strtoll(text, &end, 10);
    if (end == text)
        return false;
    // Stays 0 without a separator. Either mark is accepted: "12.25" gives 12 and 0.2 + 0.05.
    fraction = 0;
    if (*end == '.' || *end == ',') {
        double scale = 0.1;
        for (const char* p = end + 1; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            fraction += (*p - '0') * scale;
    }
    return true;
}

}  // namespace

SinceLaunch TimeSinceLaunch()
{
    SinceLaunch since;
    const char* launch = std::getenv("KELMORA_LAUNCH_TIME");
    long long whole = 0;
    double fraction = 0;
    if (!launch || !ParseLaunchTime(launch, whole, fraction))
        return since;
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks
        = (static_cast<unsigned long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime)
        - kUnixEpochInFileTime;
    // Whole seconds are subtracted as integers, so the double holds only a small difference: now
    // 1002.5 and launch 1000.25 give (2 + 0.5 - 0.25) * 1000 = 2250 ms.
    const long long seconds = static_cast<long long>(ticks / 10000000ULL);
    const double rest = static_cast<double>(ticks % 10000000ULL) * 1e-7;
    since.ms = (static_cast<double>(seconds - whole) + rest - fraction) * 1e3;
    since.source = "script";
    return since;
}

double NowMs()
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER count{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    // The counter's zero point is arbitrary, so only the difference of two calls has a meaning.
    return static_cast<double>(count.QuadPart) * 1e3 / static_cast<double>(frequency.QuadPart);
}

MemoryFigures ProcessMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    MemoryFigures figures;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        figures.workingSetKiB = counters.WorkingSetSize / 1024;
        figures.peakWorkingSetKiB = counters.PeakWorkingSetSize / 1024;
    }
    return figures;
}
