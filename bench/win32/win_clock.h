#pragma once
// Figures of this Windows process as the benchmarks report them: time since
// the launching shell started it, and memory from the process counters.

#include <cstddef>
#include <string>

struct SinceLaunch {
    double ms = -1;
    // "script" when KELMORA_LAUNCH_TIME (seconds since 1970 with a fraction,
    // as bash's EPOCHREALTIME gives it) was set by the launching shell;
    // "unknown" otherwise. Under Wine the Windows clock is the host's, so
    // the shell's time and this process's can be compared.
    std::string source = "unknown";
};

SinceLaunch TimeSinceLaunch();

// Milliseconds on a steady clock, for spans inside the process.
double NowMs();

struct MemoryFigures {
    std::size_t workingSetKiB = 0;
    std::size_t peakWorkingSetKiB = 0;
};

// The process's working set (resident size) now and at its peak; under Wine
// these come from the host's figures for the process.
MemoryFigures ProcessMemory();
