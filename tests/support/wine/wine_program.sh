# Starts, watches and closes one Windows program in the Wine session that
# wine_session.sh made; sourced by the package checks and the screenshot
# script. KELMORA_WINE_SESSION names the session's folder.

wine_program_pid=
wine_program_log_file=

# Loads the session; exits 77 when there is none or xdotool is missing.
wine_program_require() {
    if [ -z "${KELMORA_WINE_SESSION:-}" ] || [ ! -f "$KELMORA_WINE_SESSION/env" ]; then
        echo "no Wine session (KELMORA_WINE_SESSION): skipped"
        exit 77
    fi
    source "$KELMORA_WINE_SESSION/env"
    if ! command -v xdotool >/dev/null; then
        echo "xdotool not found (Debian package xdotool): skipped"
        exit 77
    fi
    wine_program_log_file=$(mktemp "${TMPDIR:-/tmp}/kelmora-wine.XXXXXX")
}

# wine_program_start <exe> [args...]: starts it in the background.
wine_program_start() {
    "$KELMORA_WINE" "$@" >"$wine_program_log_file" 2>&1 &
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

# Asks the program's windows to close, as the close button does: taskkill
# without /f sends WM_CLOSE.
wine_program_close() {
    "$KELMORA_WINE" taskkill /im "$1" >/dev/null 2>&1 || true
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
