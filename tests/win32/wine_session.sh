#!/usr/bin/env bash
# A private X display and Wine prefix for the Windows tests, made once per
# test run (a new prefix takes several seconds) and removed after it.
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
    # No Mono or Gecko installer prompts in a fresh prefix.
    export WINEDLLOVERRIDES="mscoree,mshtml="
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

case "$command" in
start)
    # A run that was cut short leaves its servers behind.
    end_session
    mkdir -p "$dir"
    # Every server keeps its output in DIR: CTest waits for the test's own
    # output to close, not for them.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" \
        </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    use_session
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p </dev/null >"$dir/wineserver.log" 2>&1
    # Fonts where Windows keeps them (Wine's own, from fonts-wine): the
    # form's "MS Sans Serif" in its Cyrillic code page, as a Russian Windows
    # has it, and the frame's caption and button fonts.
    # KELMORA_WINE_FONTS=none leaves them out, as on a machine without them.
    if [ "${KELMORA_WINE_FONTS:-}" != none ]; then
        fonts="$WINEPREFIX/drive_c/windows/Fonts"
        mkdir -p "$fonts"
        cp /usr/share/wine/fonts/sserifer.fon "$fonts/sserife.fon"
        cp /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
    fi
    "$wine" wineboot --init </dev/null >"$dir/wineboot.log" 2>&1
    # Without a window manager a managed window waits for one on every
    # hide and destroy; Wine draws the frames itself instead.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$dir/wineboot.log" 2>&1
    echo "Wine prefix $WINEPREFIX on display $DISPLAY"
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
