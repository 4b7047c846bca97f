#pragma once
// Start-up figures of this process: how long since the launching shell
// started it, and the most memory it has held.

#include <optional>

// Milliseconds since KELMORA_LAUNCH_TIME, the wall-clock time (seconds with a
// fraction, as bash's EPOCHREALTIME gives it) the launching shell took just
// before starting this process, so fork, exec and loading the libraries
// count. Empty when the variable is missing or malformed.
std::optional<double> MsSinceLaunch();

// Peak resident set size so far (VmHWM of /proc/self/status), in KiB;
// -1 when it cannot be read.
long PeakRssKiB();
