# shellcheck shell=bash
# Starts, watches and closes one Windows program in the Wine session of
# wine_session.sh beside it; sourced by the package checks and the
# screenshot script. KELMORA_WINE_SESSION names the session's folder and
# KELMORA_WINE the Wine loader it was made with.

wine_program_pid=
wine_program_log_file=
wine_program_session_script=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine_session.sh

# wine_program_require [folder]: loads the session; exits 77 when there is
# none or xdotool is missing. Sets WINEPREFIX (the prefix's folder) and
# DISPLAY for the caller; the programs' output goes to a file in the folder
# (TMPDIR by default).
wine_program_require() {
    if [ -z "${KELMORA_WINE_SESSION:-}" ] || [ ! -s "$KELMORA_WINE_SESSION/display" ] ||
        [ -z "${KELMORA_WINE:-}" ]; then
        echo "no Wine session (KELMORA_WINE_SESSION, KELMORA_WINE): skipped"
        exit 77
    fi
    if ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
        echo "xdotool or xwininfo not found (Debian packages xdotool, x11-utils): skipped"
        exit 77
    fi
    export WINEPREFIX=$KELMORA_WINE_SESSION/prefix
    DISPLAY=":$(cat "$KELMORA_WINE_SESSION/display")"
    export DISPLAY
    wine_program_log_file=$(mktemp "${1:-${TMPDIR:-/tmp}}/kelmora-wine.XXXXXX")
}

# wine_in_session <program> [args...]: runs it through Wine in the session.
wine_in_session() {
    bash "$wine_program_session_script" run "$KELMORA_WINE_SESSION" "$KELMORA_WINE" "$@"
}

# wine_program_start <exe> [args...]: starts it in the background.
wine_program_start() {
    wine_in_session "$@" >"$wine_program_log_file" 2>&1 &
    wine_program_pid=$!
}

# The X window of the visible top-level window titled exactly <title>.
wine_program_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# wine_program_wait_window <title> <seconds>: true once it is shown.
wine_program_wait_window() {
    local tries=$(($2 * 5))
    while [ "$tries" -gt 0 ]; do
        [ -n "$(wine_program_window "$1")" ] && return 0
        kill -0 "$wine_program_pid" 2>/dev/null || return 1
        sleep 0.2
        tries=$((tries - 1))
    done
    return 1
}

# "WxH at X,Y" of the window titled <title>.
wine_program_window_geometry() {
    local id
    id=$(wine_program_window "$1")
    xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { printf "%sx%s at %s,%s\n", w, h, x, y }'
}

# Asks the windows of every program of that image name to close, as the
# close button does: taskkill without /f sends WM_CLOSE. The checks that use
# it hold the session's display (RESOURCE_LOCK wine_display), so no other
# test's program is running.
wine_program_close() {
    wine_in_session taskkill /im "$1" >/dev/null 2>&1 || true
}

# wine_program_wait <seconds>: the program's exit status; 124 when it is
# still running then (it is killed).
wine_program_wait() {
    local tries=$(($1 * 5))
    while kill -0 "$wine_program_pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
        sleep 0.2
        tries=$((tries - 1))
    done
    if kill -0 "$wine_program_pid" 2>/dev/null; then
        kill -KILL "$wine_program_pid" 2>/dev/null || true
        wait "$wine_program_pid" 2>/dev/null || true
        wine_program_pid=
        return 124
    fi
    local status=0
    wait "$wine_program_pid" || status=$?
    wine_program_pid=
    return "$status"
}

wine_program_log() {
    [ -n "$wine_program_log_file" ] && cat "$wine_program_log_file"
}

wine_program_cleanup() {
    if [ -n "$wine_program_pid" ]; then
        kill -KILL "$wine_program_pid" 2>/dev/null || true
        wait "$wine_program_pid" 2>/dev/null || true
    fi
    [ -n "$wine_program_log_file" ] && rm -f "$wine_program_log_file"
    return 0
}
