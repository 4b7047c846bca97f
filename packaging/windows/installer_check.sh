# shellcheck shell=bash
# What the installer's checks share, on top of package_check.sh: the
# installer built into the scratch folder, the places an installation goes
# in the session's prefix, runs in a chosen language, the windows they show,
# the registered uninstall commands run as Windows runs them, and listings of
# the prefix to compare before and after.
# Sourced by check_installer.sh and the check_installer_*.sh beside it.

source "$(dirname "${BASH_SOURCE[0]}")/package_check.sh"

# installer_check_begin <scratch name> <build-dir> <source-dir>: builds the
# installer ($installer, $name) and sets the prefix's places for it.
installer_check_begin() {
    package_check_begin "$@"
    # An installer or uninstaller left waiting by a failed step goes too.
    trap 'end_installers; wine_program_cleanup; rm -rf "$work"' EXIT
    local tool
    for tool in makensis wrestool localedef iconv; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool not found (Debian packages nsis, icoutils, libc-bin): skipped"
            exit 77
        fi
    done
    package_build NSIS exe
    installer=$package
    drive_c=$WINEPREFIX/drive_c
    installer_places "$name"
    # The per-user places: Wine's user folder, the one that is not Public.
    user_dir=$(find "$drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
    user_programs="$user_dir/AppData/Local/Programs/Kelmora"
    user_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    all_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelmora'

    # Wine takes Windows' language from the locale, built here for Russian
    # as the machine may have none.
    mkdir "$work/locale"
    localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
        { echo "FAIL: could not build the ru_RU.UTF-8 locale"; exit 1; }
    russian=(env LOCPATH="$work/locale" LC_ALL=ru_RU.UTF-8)
    english=(env LC_ALL=C.UTF-8)
    # The installer's and the uninstaller's window titles in each language.
    setup_title_russian="Установка Kelmora $version_text"
    setup_title_english="Kelmora $version_text Setup"
    remove_title_russian="Удаление Kelmora $version_text"
    remove_title_english="Kelmora $version_text Uninstall"
}

# installer_places <package name>: program_files, registry_view and target
# (the prefix's folder) of that package's all-users installation: a 32-bit
# installer on 64-bit Windows (the session's prefix) takes the 32-bit ones.
installer_places() {
    program_files="Program Files"
    registry_view=/reg:64
    if [[ "$1" == *-win32 ]]; then
        program_files="Program Files (x86)"
        registry_view=/reg:32
    fi
    installed="C:\\$program_files\\Kelmora"
    target=$drive_c/$program_files/Kelmora
}

# run_wine <language> <seconds> <program> [args...]: runs it to its end (or
# kills it after that long) and returns its exit code; Wine's messages go to
# a log.
run_wine() {
    local -n language=$1
    local seconds=$2
    shift 2
    "${language[@]}" timeout -s KILL "$seconds" bash "$wine_program_session_script" run \
        "$KELMORA_WINE_SESSION" "$KELMORA_WINE" "$@" </dev/null 2>>"$work/wine.log"
}

# run_wine_background <language> <program> [args...]: starts it and leaves it.
run_wine_background() {
    local -n language=$1
    shift
    "${language[@]}" bash "$wine_program_session_script" run \
        "$KELMORA_WINE_SESSION" "$KELMORA_WINE" "$@" </dev/null >>"$work/wine.log" 2>&1 &
}

# registry_value <key> <view> <value name>: a string value, or nothing.
registry_value() {
    run_wine english 60 reg query "$1" /v "$3" "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$3 *REG_[A-Z_]* *//p" || true
}

# run_registered <language> <key> <view> <value name> [background]: runs the
# command line registered under that value as Windows runs it: the quoted
# program, then the rest of the line as it stands. Wine quotes an argument
# with a space, so the rest goes word by word, which Wine joins with single
# spaces into the same line. Returns the exit code (0 when in background).
run_registered() {
    local line program rest
    line=$(registry_value "$2" "$3" "$4")
    if [[ "$line" != '"'* ]]; then
        fail "$4 is '$line', not a quoted program and its arguments"
        return 1
    fi
    program=${line#\"}
    rest=${program#*\"}
    program=${program%%\"*}
    echo "running $4: $line"
    local -a words
    read -r -a words <<<"$rest"
    if [ "${5:-}" = background ]; then
        run_wine_background "$1" "$program" "${words[@]}"
        return 0
    fi
    run_wine "$1" 120 "$program" "${words[@]}"
}

# The Wine processes of this prefix whose command line matches <pattern>.
prefix_processes() {
    local pid
    for pid in $(pgrep -f "$1" || true); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0
}

# wait_ended <pattern>: waits until no process of the prefix matches it.
wait_ended() {
    for _ in $(seq 300); do
        [ -z "$(prefix_processes "$1")" ] && return 0
        sleep 0.2
    done
    fail "'$1' still runs after 60 s: $(prefix_processes "$1" | xargs -r ps -o pid=,args= -p)"
}

# end_installers: after a failed step, ends every installer and uninstaller
# of the prefix, whose window no one will answer.
end_installers() {
    prefix_processes 'Uninstall\.exe|Un\.exe|kelmora-[^ ]*-win(32|64)\.exe' | xargs -r kill -KILL 2>/dev/null || true
}

# An uninstaller started from its folder copies itself into the temporary
# folder and returns at once, and one run in place leaves a copy of itself
# to delete its file once it has ended; waits until the copies have ended,
# and until any other installer or uninstaller of the prefix has.
wait_uninstaller_copy() {
    # One pattern for all: the copy starts before the run that starts it ends.
    wait_ended 'nsu.\.tmp|/CLEANUP _\?=|Uninstall\.exe|kelmora-[^ ]*-win(32|64)\.exe'
}

# A restart, as Windows makes the pending deletions then. NSIS asks to delete
# the uninstaller's folder in the temporary folder before the file in it, so
# the folder, emptied, stays; the check removes it when it is empty.
restart_prefix() {
    run_wine english 60 wineboot --restart || fail "wineboot --restart failed"
    find "$drive_c/users" -maxdepth 5 -path '*/Temp/*' -regex '.*/\(~nsu\|ns\)[^/]*\.tmp' -type d -empty -delete
}

# snapshot <name>: the prefix's files outside the Windows folder, and the
# machine's and the user's registry, as text.
snapshot() {
    (cd "$drive_c" && find . -path ./windows -prune -o -print | sort) >"$work/$1.files"
    local hive
    for hive in HKLM HKCU; do
        run_wine english 60 reg export "$hive\\Software" "Z:$work/$1.$hive.reg" /y ||
            fail "reg export $hive\\Software failed"
        # Wine lists the machine's network cards the first time a program
        # asks, keeps the mouse's and the desktop's settings once keys are
        # pressed, and lists its bitmap fonts in the 32-bit registry when a
        # 32-bit program's dialog first takes one (seen with the 32-bit
        # uninstaller's question in Russian); that is not the installer's
        # doing.
        iconv -f UTF-16 -t UTF-8 "$work/$1.$hive.reg" | tr -d '\r' |
            awk '/^\[/ { skip = index($0, "\\NetworkCards\\") > 0 ||
                index($0, "\\Software\\Wine\\Temporary System Parameters\\") > 0 ||
                $0 == "[HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Fonts]" } !skip' \
            >"$work/$1.$hive.txt"
    done
}

# same_as <name>: after a restart, the prefix is as snapshot <name> saw it.
same_as() {
    restart_prefix
    snapshot now
    diff -u "$work/$1.files" "$work/now.files" || fail "files differ from '$1'"
    local hive
    for hive in HKLM HKCU; do
        diff -u "$work/$1.$hive.txt" "$work/now.$hive.txt" || fail "$hive\\Software differs from '$1'"
    done
}

# The files under a folder, one a line.
installed_files() {
    (cd "$1" 2>/dev/null && find . -type f | sort) || true
}

# show_installations: every Kelmora uninstall entry (machine 64 and 32-bit,
# user) and every Start-menu entry, as the closing note reports them.
show_installations() {
    local place view
    echo "uninstall entries:"
    for place in "HKLM /reg:64" "HKLM /reg:32" "HKCU /reg:64"; do
        view=${place#* }
        run_wine english 60 reg query "${place% *}\\$uninstall_key" "$view" 2>/dev/null | tr -d '\r' |
            sed -n "s/^ *\(DisplayName\|InstallLocation\|QuietUninstallString\) *REG_SZ *\(.*\)/  ${place% *} ${view#/reg:}-bit view: \1 = \2/p" || true
    done
    echo "Start menu:"
    (cd "$all_menu" && find . -iname '*kelmora*' | sort | sed 's|^\.|  all users: |') || true
    (cd "$user_menu" && find . -iname '*kelmora*' | sort | sed 's|^\.|  this user: |') || true
}

# lnk_target <shortcut>: the Windows path the shortcut starts.
lnk_target() {
    strings -a "$1" | grep -m1 -i '^[A-Z]:.*kelmora\.exe$' || true
}

# window <title> <minimum width> [other than]: the visible window titled
# exactly so, waited for up to 30 s.
window() {
    local id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            [ "$id" != "${3:-}" ] || continue
            if [ "$(xwininfo -id "$id" | awk '/Width:/ { print $NF }')" -ge "$2" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}

# press <window> <key>: gives the window the focus and the key.
press() {
    xdotool windowfocus --sync "$1" key "$2"
}
