#!/usr/bin/env bash
# Runs a Windows test program in a Wine session at a display density: sets
# the prefix's LogPixels, which each new Wine process reads as it starts,
# and names the density to the program in KELMORA_TEST_DPI.
#   at_dpi.sh DIR WINE DPI PROGRAM [ARG...]
set -euo pipefail
dir=${1:?}
wine=${2:?}
dpi=${3:?}
shift 3
session=$(dirname "$0")/wine_session.sh
# Once, on a loaded machine, a run here ended at once with nothing said,
# right after the previous run's processes ended; the registry write was
# the one step whose words went nowhere. It now shows them when it fails,
# and has a second try, the write being the same each time.
for attempt in 1 2; do
    if said=$(bash "$session" run "$dir" "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$dpi" /f </dev/null 2>&1); then
        break
    fi
    echo "at_dpi: try $attempt to set LogPixels to $dpi failed: $said" >&2
    [ "$attempt" = 2 ] && exit 1
done
# A program that dies under Wine before it flushes its output says nothing,
# so its exit status is named.
status=0
KELMORA_TEST_DPI=$dpi bash "$session" run "$dir" "$wine" "$@" || status=$?
[ "$status" = 0 ] || echo "at_dpi: $(basename "$1") at $dpi dpi exited with $status" >&2
exit "$status"
