#pragma once
// Start-up figures of this process: how long since the launching shell
// started it, the most memory it has held, and where it is held.

#include <optional>

// Milliseconds since KELMORA_LAUNCH_TIME, the wall-clock time (seconds with a
// fraction, as bash's EPOCHREALTIME gives it) the launching shell took just
// before starting this process, so fork, exec and loading the libraries
// count. Empty when the variable is missing or malformed.
std::optional<double> MsSinceLaunch();

// Peak resident set size so far (VmHWM of /proc/self/status), in KiB;
// -1 when it cannot be read.
long PeakRssKiB();

// Copies /proc/self/smaps (the resident size of every mapping) to the file
// KELMORA_SMAPS_OUT names, when it is set; bench/smaps_by_file.sh compares
// two such copies. Returns false only when a copy was asked for and failed.
bool SaveSmapsIfAsked();
