#!/usr/bin/env bash
# Writes the README's pictures of the Windows window as Wine draws it,
# caption and frame included: screen-setup-windows.png (the window as it
# starts) and screen-grid-windows.png (the 2 by 2 example entered and run).
# Runs the driver in a private Wine session (tests/wine/wine_session.sh: its
# own Xvfb and prefix, removed afterwards, Wine drawing the window frames)
# and captures each window with ImageMagick's import.
# Usage: screenshots.sh <kelmora_screenshot_driver.exe> <output-folder> <window caption>
set -euo pipefail

if [ $# -ne 3 ] || [ ! -f "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 <kelmora_screenshot_driver.exe> <output-folder> <window caption>" >&2
    exit 2
fi
driver=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/setup.sh" --windows --also imagemagick

KELMORA_WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
KELMORA_WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-shots.XXXXXX")
export KELMORA_WINE KELMORA_WINE_SESSION
trap 'wine_program_cleanup; bash "$root/tests/wine/wine_session.sh" stop "$KELMORA_WINE_SESSION" "$KELMORA_WINE"' EXIT
source "$root/tests/wine/wine_program.sh"
# The session has Wine draw the window frames, as there is no window manager.
bash "$root/tests/wine/wine_session.sh" start "$KELMORA_WINE_SESSION" "$KELMORA_WINE" >/dev/null
wine_program_require

title=$3
for state in setup grid; do
    wine_program_start "$driver" "$state"
    for _ in $(seq 300); do
        grep -q ready "$wine_program_log_file" && break
        kill -0 "$wine_program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q ready "$wine_program_log_file" || ! wine_program_wait_window "$title" 30; then
        wine_program_log
        echo "the driver did not show the $state window" >&2
        exit 1
    fi
    # Wine hands the drawn window to the X server when its loop goes idle.
    sleep 0.5
    import -window "$(wine_program_window "$title")" "$out/screen-$state-windows.png"
    echo "wrote $out/screen-$state-windows.png ($(identify -format '%wx%h' "$out/screen-$state-windows.png"))"
    wine_program_close "$(basename "$driver")"
    wine_program_wait 30 || true
done
