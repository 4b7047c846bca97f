#include "process_clock.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// "1712345678.123456": whole seconds and the fraction parsed apart, so no
// precision is lost to a double holding the whole epoch time.
bool ParseLaunchTime(const char* text, double& sinceMs)
{
    char* end = nullptr;
    const long long whole = std::strtoll(text, &end, 10);
    if (end == text)
        return false;
    double fraction = 0;
    if (*end == '.' || *end == ',') {
        double scale = 0.1;
        for (const char* p = end + 1; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            fraction += (*p - '0') * scale;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double wholeDiff = static_cast<double>(now.tv_sec - whole);
    sinceMs = (wholeDiff + static_cast<double>(now.tv_nsec) * 1e-9 - fraction) * 1e3;
    return true;
}

// Field 22 of /proc/self/stat: clock ticks from boot to the process start.
bool ProcStatSince(double& sinceMs)
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold blanks; the fields after it start past ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The state is field 3, so the start time is the 20th after the name.
    for (int k = 3; k <= 22 && fields >> field; ++k) {
        if (k == 22) {
            const double ticks = std::strtod(field.c_str(), nullptr);
            sinceMs = (Seconds(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK)))
                * 1e3;
            return true;
        }
    }
    return false;
}

}  // namespace

SinceLaunch TimeSinceLaunch()
{
    SinceLaunch since;
    if (const char* launch = std::getenv("KELMORA_LAUNCH_TIME");
        launch && ParseLaunchTime(launch, since.ms)) {
        since.source = "script";
        return since;
    }
    if (ProcStatSince(since.ms)) {
        since.source = "procstat";
        return since;
    }
    since.ms = -1;
    since.source = "unknown";
    return since;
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
