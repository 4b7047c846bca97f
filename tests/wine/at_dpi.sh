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
bash "$session" run "$dir" "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$dpi" /f </dev/null >/dev/null
KELMORA_TEST_DPI=$dpi exec bash "$session" run "$dir" "$wine" "$@"
