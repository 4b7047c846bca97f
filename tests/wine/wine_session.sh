#!/usr/bin/env bash
# A private X display and Wine prefix for the Windows tests, made once per
# test run (a new prefix takes several seconds) and removed after it.
# Everything Wine and the display write stays in DIR: Wine's home, caches
# and server folder are in it, and Xvfb listens on an abstract socket only.
#   start DIR WINE          Xvfb on a free display, a new prefix, a wineserver kept up
#                           (KELMORA_WINE_FONTS=none: without the tests' fonts)
#   run DIR WINE PROGRAM... the program through Wine on that display and prefix
#   stop DIR WINE           ends the wineserver and Xvfb, removes DIR
set -euo pipefail
command=${1:?}
dir=${2:?}
wine=${3:?}
shift 3

wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

use_session() {
    export WINEPREFIX="$dir/prefix" WINEARCH=win64 WINEDEBUG=-all
    # No Mono or Gecko installer prompts in a fresh prefix, and no menu
    # entries or icons for what an installer puts in the Start menu: they
    # would point at a prefix that is gone once the session ends.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # The prefix's user folders link to the home folder, fontconfig keeps its
    # cache there, and Debian's Wine makes its server folder in TMPDIR.
    export HOME="$dir/home" TMPDIR="$dir/tmp"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    DISPLAY=":$(cat "$dir/display")"
    export DISPLAY
}

end_session() {
    if [ -s "$dir/display" ]; then
        use_session
        "$wineserver" -k || true
    fi
    if [ -s "$dir/xvfb.pid" ]; then
        kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    fi
    rm -rf "$dir"
}

# Prints the servers' and Wine's output, for a start that failed.
show_logs() {
    local log
    for log in "$dir"/*.log; do
        [ -s "$log" ] || continue
        echo "--- $(basename "$log") (last lines)" >&2
        tail -n 30 "$log" >&2
    done
}

# Xvfb on a free display, a new prefix and a wineserver kept up; returns
# non-zero at the first step that fails.
start_session() {
    mkdir -p "$dir/home" "$dir/tmp" || return 1
    # Every server keeps its output in DIR: CTest waits for the test's own
    # output to close, not for them.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix 3>"$dir/display" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start" >>"$dir/xvfb.log"; return 1; }
    use_session
    mkdir -p "$WINEPREFIX" || return 1
    "$wineserver" -p </dev/null >"$dir/wineserver.log" 2>&1 || return 1
    # Fonts where Windows keeps them (Wine's own, from fonts-wine): the
    # form's "MS Sans Serif" in its Cyrillic code page, as a Russian Windows
    # has it, and the frame's caption and button fonts.
    # KELMORA_WINE_FONTS=none leaves them out, as on a machine without them.
    if [ "${KELMORA_WINE_FONTS:-}" != none ]; then
        local fonts="$WINEPREFIX/drive_c/windows/Fonts"
        mkdir -p "$fonts" || return 1
        cp /usr/share/wine/fonts/sserifer.fon "$fonts/sserife.fon" || return 1
        cp /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma.ttf \
            /usr/share/wine/fonts/tahomabd.ttf "$fonts/" || return 1
    fi
    "$wine" wineboot --init </dev/null >"$dir/wineboot.log" 2>&1 \
        || { echo "wineboot --init exited with $?" >>"$dir/wineboot.log"; return 1; }
    # Without a window manager a managed window waits for one on every
    # hide and destroy; Wine draws the frames itself instead.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$dir/wineboot.log" 2>&1 \
        || { echo "reg add exited with $?" >>"$dir/wineboot.log"; return 1; }
}

case "$command" in
start)
    # A run that was cut short leaves its servers behind.
    end_session
    mkdir -p "$dir"
    # A new prefix now and then fails to come up on a loaded machine; the
    # second try starts from nothing again. Each failure prints the servers'
    # and Wine's output, which go away with DIR.
    for attempt in 1 2; do
        if start_session; then
            echo "Wine prefix $WINEPREFIX on display $DISPLAY"
            exit 0
        fi
        echo "wine_session: try $attempt to start a session in $dir failed" >&2
        show_logs
        end_session
        mkdir -p "$dir"
    done
    exit 1
    ;;
run)
    use_session
    exec "$wine" "$@"
    ;;
stop)
    end_session
    ;;
*)
    echo "usage: $0 start|run|stop DIR WINE [PROGRAM...]" >&2
    exit 2
    ;;
esac
