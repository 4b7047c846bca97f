#!/usr/bin/env bash
# A private Wine session for the Windows checks, benchmarks and screenshots:
# its own Xvfb display and its own Wine prefix, made once per run and
# removed after it.
#   wine_session.sh start <dir>   starts Xvfb, makes the prefix in <dir>,
#                                 keeps one wineserver running and writes
#                                 <dir>/env for wine_program.sh
#   wine_session.sh stop <dir>    ends both and removes <dir>
# start exits 77 when wine64 or Xvfb is missing.
set -euo pipefail

usage() {
    echo "usage: $0 start|stop <dir>" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
dir=$2

wine=$(command -v wine64 || true)
[ -z "$wine" ] && [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[ -z "$wineserver" ] && [ -x /usr/lib/wine/wineserver64 ] && wineserver=/usr/lib/wine/wineserver64

case "$action" in
start)
    if [ -z "$wine" ] || [ -z "$wineserver" ] || ! command -v Xvfb >/dev/null; then
        echo "wine64 or Xvfb not found (Debian packages wine64, xvfb): skipped"
        exit 77
    fi
    if [ -f "$dir/env" ]; then
        # A session left by an interrupted run.
        bash "$0" stop "$dir"
    fi
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    # Xvfb picks a free display itself and writes its number to a pipe.
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=
    read -r -t 30 display <&"$display_fd" || true
    exec {display_fd}>&-
    if [ -z "$display" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        cat "$dir/xvfb.log"
        echo "Xvfb did not start"
        exit 1
    fi
    cat >"$dir/env" <<ENV
export DISPLAY=:$display
export WINEPREFIX=$dir/prefix
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or HTML, and Wine would offer to
# download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export KELMORA_WINE=$wine
export KELMORA_WINESERVER=$wineserver
KELMORA_XVFB_PID=$xvfb_pid
ENV
    source "$dir/env"
    # The first start of a prefix takes several seconds; the tests share it.
    "$wine" wineboot --init >"$dir/wineboot.log" 2>&1
    "$wineserver" -w
    # One server for the whole run, so each program starts as it would on
    # a running desktop.
    "$wineserver" --persistent </dev/null >/dev/null 2>&1
    echo "Wine session on display :$display, prefix $WINEPREFIX"
    ;;
stop)
    if [ -f "$dir/env" ]; then
        source "$dir/env"
        "$KELMORA_WINESERVER" -k 2>/dev/null || true
        kill "$KELMORA_XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$dir"
    ;;
*) usage ;;
esac
