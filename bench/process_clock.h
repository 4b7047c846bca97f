#pragma once
// Start-up figures of this process, read from the kernel: how long since the
// process was started and the most memory it has held.

#include <string>

struct SinceLaunch {
    double ms = 0;
    // "script": from KELMORA_LAUNCH_TIME, the wall-clock time (seconds with
    // a fraction, as bash's EPOCHREALTIME gives it) taken by the launching
    // shell just before it started this process: microsecond resolution,
    // fork and exec included. "procstat": from the start time in
    // /proc/self/stat, counted in clock ticks (10 ms on most kernels).
    std::string source;
};

SinceLaunch TimeSinceLaunch();

// Peak resident set size so far (VmHWM of /proc/self/status), in KiB;
// -1 when it cannot be read.
long PeakRssKiB();
