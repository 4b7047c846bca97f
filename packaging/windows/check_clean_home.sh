#!/usr/bin/env bash
# Runs the checks of the Windows zip and installer in a Wine session of their
# own, started and ended here, with HOME an empty folder, and fails when
# anything appears in it: Wine, its menu builder, the display and the checks
# must keep what they write in their own folders.
# Usage: check_clean_home.sh <build-dir> <source-dir>; KELMORA_WINE names the
# Wine loader. Exits 77 when Wine or Xvfb is missing.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 <configured build dir> <source dir>" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
session_script=$(cd "$here/../../tests/wine" && pwd)/wine_session.sh
wine=${KELMORA_WINE:-}
if [ -z "$wine" ] || ! command -v Xvfb >/dev/null; then
    echo "no Wine loader (KELMORA_WINE) or no Xvfb: skipped"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-home.XXXXXX")
session=$work/session
trap 'bash "$session_script" stop "$session" "$wine" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir "$work/home" "$work/tmp"
export HOME=$work/home TMPDIR=$work/tmp
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME

bash "$session_script" start "$session" "$wine"
status=0
for check in zip installer; do
    echo "=== check_$check.sh"
    rc=0
    KELMORA_WINE_SESSION=$session KELMORA_WINE=$wine bash "$here/check_$check.sh" "$1" "$2" || rc=$?
    # A check that has not got its tools (77) has not failed.
    [ "$rc" -eq 0 ] || [ "$rc" -eq 77 ] || status=1
done
bash "$session_script" stop "$session" "$wine"

left=$(cd "$HOME" && find . -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "FAIL: the checks wrote into HOME:"
    echo "$left"
    exit 1
fi
[ "$status" -eq 0 ] || { echo "FAIL: a package check failed"; exit 1; }
echo "OK: HOME is still empty"
