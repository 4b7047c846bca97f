#!/usr/bin/env bash
# Pictures of the installer's and the uninstaller's pages in Russian, as Wine
# draws them: builds the installer from a configured and built Win32 tree,
# runs it interactively in a private Wine session (tests/wine/wine_session.sh,
# Russian locale), presses Enter through every page and captures each one,
# then does the same for the uninstaller and for the question asked while
# Kelmora runs and for the one asked when Kelmora is already installed. For
# the release notes; nothing here is a test.
# Usage: installer_screenshots.sh <build-dir> <output-folder>
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1/CPackConfig.cmake" ] || [ ! -d "$2" ]; then
    echo "usage: $0 <configured build dir> <output folder>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/setup.sh" --windows --also imagemagick

KELMORA_WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
KELMORA_WINE_SESSION=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-installer-shots.XXXXXX")
export KELMORA_WINE KELMORA_WINE_SESSION
session_script=$root/tests/wine/wine_session.sh
trap 'wine_program_cleanup; bash "$session_script" stop "$KELMORA_WINE_SESSION" "$KELMORA_WINE"' EXIT
source "$root/tests/wine/wine_program.sh"
bash "$session_script" start "$KELMORA_WINE_SESSION" "$KELMORA_WINE" >/dev/null
work=$KELMORA_WINE_SESSION/work
mkdir -p "$work/locale"
wine_program_require "$work"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1
export LOCPATH=$work/locale LC_ALL=ru_RU.UTF-8

"${CPACK:-cpack}" -G NSIS --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log"
installer=$(ls "$work"/out/*.exe)
version_text=$(sed -n 's/^set(CPACK_KELMORA_VERSION_TEXT "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

# shot <window title> <file name>: waits for the window, lets Wine draw it
# and captures it.
shot() {
    local id=
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
        [ -n "$id" ] && break
        sleep 0.2
    done
    if [ -z "$id" ]; then
        echo "no window '$1'" >&2
        return 1
    fi
    sleep 1.5
    import -window "$id" "$out/$2.png"
    echo "$2.png: $1, $(identify -format '%wx%h' "$out/$2.png")"
    shot_window=$id
}
press() {
    xdotool windowfocus --sync "$shot_window" key "$1"
}

setup="Установка Kelmora $version_text"
wine_program_start "$installer"
shot "Язык установки / Installer Language" 01-language && press Return
for page in 02-welcome 03-licence 04-install-mode 05-folder; do
    shot "$setup" "$page" && press Return
done
# The files are copied, then the finish page shows.
sleep 3
shot "$setup" 06-finish
# Unticks "Запустить Kelmora", then closes the installer.
press space
press Return
wine_program_wait 60 || true

# Run again, the installer asks first whether to remove the installed one:
# Cancel ends it.
wine_program_start "$installer"
shot "$setup" 07-already-installed && press Escape
wine_program_wait 60 || true

# The uninstaller, asked while Kelmora runs, then for real.
wine_program_start "C:\\Program Files\\Kelmora\\kelmora.exe"
wine_program_wait_window "Kelmora $version_text" 60
kelmora_pid=$wine_program_pid
wine_program_pid=
bash "$session_script" run "$KELMORA_WINE_SESSION" "$KELMORA_WINE" "C:\\Program Files\\Kelmora\\Uninstall.exe" || true
remove="Удаление Kelmora $version_text"
shot "$remove" 08-uninstall-while-running && press Escape
wine_program_close kelmora.exe
wait "$kelmora_pid" 2>/dev/null || true
bash "$session_script" run "$KELMORA_WINE_SESSION" "$KELMORA_WINE" "C:\\Program Files\\Kelmora\\Uninstall.exe" || true
shot "$remove" 09-uninstall-confirm && press Return
sleep 3
shot "$remove" 10-uninstall-done && press Return
