#!/usr/bin/env bash
# Builds the NSIS installer from a configured and built Win32 tree and runs
# it under Wine in the session's prefix:
# - silently in Russian: the program, its notes, the licence and the
#   uninstaller under Program Files, the Start-menu entries in Russian, and
#   the uninstall entry with its values and their types; version information
#   on the installer and the uninstaller; the installed program starts;
# - with Kelmora running: a silent installer and uninstaller stop with a
#   non-zero exit code and leave the installation whole, an interactive
#   uninstaller asks in Russian and its Cancel leaves it whole too;
# - silent uninstall, then the prefix's files and registry are compared with
#   a listing made before the first installation: nothing may be left;
# - in English into a folder of its own (/D=), installed twice (the second
#   run removes the first), then uninstalled.
# Usage: check_installer.sh <build-dir> <source-dir>, in the Wine session of
# tests/wine/wine_session.sh named by KELMORA_WINE_SESSION and KELMORA_WINE;
# exits 77 when there is none or xdotool, makensis or icoutils is missing.
set -euo pipefail

source "$(dirname "$0")/package_check.sh"
package_check_begin nsis "$@"
for tool in makensis wrestool localedef iconv; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool not found (Debian packages nsis, icoutils, libc-bin): skipped"
        exit 77
    fi
done
package_build NSIS exe
installer=$package

# The installer's Program Files and registry view: a 32-bit installer on
# 64-bit Windows (the session's prefix) takes the 32-bit ones.
program_files="Program Files"
registry_view=/reg:64
if [[ "$name" == *-win32 ]]; then
    program_files="Program Files (x86)"
    registry_view=/reg:32
fi
installed="C:\\$program_files\\Kelmora"
drive_c=$WINEPREFIX/drive_c
target=$drive_c/$program_files/Kelmora
menu_root=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
menu=$menu_root/Kelmora\ $version_text
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelmora'
if [ -e "$target" ] || [ -e "$menu" ]; then
    echo "FAIL: the prefix already holds an installed Kelmora"
    exit 1
fi

# The languages the runs are made in: Wine takes Windows' language from the
# locale, built here for Russian as the machine may have none.
mkdir "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" >/dev/null 2>&1 ||
    { echo "FAIL: could not build the ru_RU.UTF-8 locale"; exit 1; }
russian=(env LOCPATH="$work/locale" LC_ALL=ru_RU.UTF-8)
english=(env LC_ALL=C.UTF-8)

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

# The Wine processes of this prefix whose command line matches <pattern>.
prefix_processes() {
    local pid
    for pid in $(pgrep -f "$1" || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0
}

# The uninstaller copies itself into the temporary folder and returns at
# once; waits until the copy has ended.
wait_uninstaller_copy() {
    for _ in $(seq 300); do
        [ -z "$(prefix_processes 'nsu.\.tmp')" ] && return 0
        sleep 0.2
    done
    fail "the uninstaller's copy still runs after 60 s: $(prefix_processes 'nsu.\.tmp' | xargs -r ps -o pid=,args= -p)"
}

# A restart, as Windows makes the pending deletions then. NSIS asks to delete
# the copy's folder before the copy itself, so the folder, emptied, stays;
# the check removes it when it is empty.
restart_prefix() {
    run_wine english 60 wineboot --restart || fail "wineboot --restart failed"
    find "$drive_c/users" -maxdepth 3 -path '*/Temp/~nsu*.tmp' -type d -empty -delete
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
        # asks; that is not the installer's doing.
        iconv -f UTF-16 -t UTF-8 "$work/$1.$hive.reg" | tr -d '\r' |
            awk '/^\[/ { skip = index($0, "\\NetworkCards\\") > 0 } !skip' >"$work/$1.$hive.txt"
    done
}

# The files of the installation folder and of the Start-menu folder.
installed_files() {
    (cd "$1" 2>/dev/null && find . -type f | sort) || true
}

# version_value <file> <key>: a string of the file's version information.
# The strings are UTF-16: each key stands at the end of a text run, its
# value in the next one.
version_value() {
    wrestool --extract --raw --type=version "$1" 2>/dev/null | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
        grep -a . | awk -v key="$2" 'found { print; exit } substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}

check_version_information() {
    local what=$1 file=$2 pair got
    for pair in "ProductName=Kelmora" "ProductVersion=$version_text" "FileVersion=$version_text" \
        "CompanyName=Kelmora developers" "LegalCopyright=Kelmora developers"; do
        got=$(version_value "$file" "${pair%%=*}")
        [ "$got" = "${pair#*=}" ] || fail "$what: ${pair%%=*} is '$got', not '${pair#*=}'"
    done
    got=$(version_value "$file" FileDescription)
    echo "$what: FileDescription '$got'"
    [[ "$got" == *Kelmora* ]] || fail "$what: FileDescription is '$got'"
}

echo "--- before installing"
snapshot before

echo "--- silent install, in Russian"
status=0
run_wine russian 120 "$installer" /S || status=$?
[ "$status" -eq 0 ] || fail "the installer exited with status $status"
installed_files "$target" | tee "$work/files"
printf '%s\n' ./CHANGES.txt ./LICENSE.txt ./README.txt ./Uninstall.exe ./kelmora.exe >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "Program Files\\Kelmora holds other files than expected"
[ ! -f "$target/README.txt" ] || package_check_notes "$target"
installed_files "$menu" | tee "$work/menu"
printf '%s\n' ./Kelmora.lnk "./Удалить Kelmora.lnk" >"$work/menu_expected"
diff -u "$work/menu_expected" "$work/menu" || fail "the Start menu holds other entries than expected"
if [ -f "$menu/Kelmora.lnk" ]; then
    strings -a "$menu/Kelmora.lnk" | grep -qxF "$installed\\kelmora.exe" ||
        fail "the Start-menu entry does not start $installed\\kelmora.exe"
fi

echo "--- the uninstall entry"
run_wine english 60 reg query "$uninstall_key" "$registry_view" >"$work/reg" 2>&1 || true
tr -d '\r' <"$work/reg" | sed 's/^ *//; s/  */ /g' | { grep . || true; } | tee "$work/entry"
for line in "DisplayName REG_SZ Kelmora $version_text" "DisplayVersion REG_SZ $version_text" \
    "DisplayIcon REG_SZ $installed\\kelmora.exe" 'Publisher REG_SZ Kelmora developers' \
    "InstallLocation REG_SZ $installed" "UninstallString REG_SZ \"$installed\\Uninstall.exe\"" \
    'NoModify REG_DWORD 0x1' 'NoRepair REG_DWORD 0x1' 'Language REG_SZ 1049'; do
    grep -qxF "$line" "$work/entry" || fail "the uninstall entry has no '$line'"
done
size=$(sed -n 's/^EstimatedSize REG_DWORD \(0x[0-9a-f]*\)$/\1/p' "$work/entry")
if [ -z "$size" ]; then
    fail "the uninstall entry has no EstimatedSize as a DWORD"
else
    # In KiB, of the files installed.
    kib=$(du -sk "$target" | cut -f1)
    [ $((size)) -gt 0 ] && [ $((size)) -le $((kib + 4)) ] || fail "EstimatedSize $((size)) KiB, the folder holds $kib KiB"
fi

echo "--- version information"
check_version_information installer "$installer"
[ ! -f "$target/Uninstall.exe" ] || check_version_information uninstaller "$target/Uninstall.exe"

echo "--- start the installed program"
[ -f "$target/kelmora.exe" ] &&
    package_run_program "$installed\\kelmora.exe" "the installed kelmora.exe"

echo "--- with Kelmora running"
(cd "$target" && sha256sum ./* 2>/dev/null | sort) >"$work/sums"
wine_program_start "$installed\\kelmora.exe"
if ! wine_program_wait_window "$caption" 60; then
    wine_program_log
    fail "the installed kelmora.exe showed no window"
fi
whole() {
    local now
    now=$(cd "$target" 2>/dev/null && sha256sum ./* 2>/dev/null | sort)
    [ "$now" = "$(cat "$work/sums")" ] || fail "$1: the installation folder changed"
    installed_files "$menu" | diff -q "$work/menu" - >/dev/null || fail "$1: the Start menu changed"
    run_wine english 60 reg query "$uninstall_key" "$registry_view" >/dev/null 2>&1 || fail "$1: the uninstall entry is gone"
}
status=0
run_wine russian 120 "$installer" /S || status=$?
echo "silent installer: exit code $status"
[ "$status" -ne 0 ] || fail "the silent installer reported success while Kelmora runs"
whole "the silent installer"
status=0
run_wine russian 60 "$installed\\Uninstall.exe" /S || status=$?
wait_uninstaller_copy
whole "the silent uninstaller"
# Started in its folder (_?=), the uninstaller runs itself and gives its
# exit code; the folder's name has a space, which Wine would quote, so it is
# given the uninstall entry's way round: from a folder without one.
mkdir -p "$drive_c/Kelmora-uninstall"
cp "$target/Uninstall.exe" "$drive_c/Kelmora-uninstall/"
status=0
run_wine russian 60 'C:\Kelmora-uninstall\Uninstall.exe' /S '_?=C:\Kelmora-uninstall' || status=$?
echo "silent uninstaller in place: exit code $status"
[ "$status" -ne 0 ] || fail "the silent uninstaller reported success while Kelmora runs"
rm -rf "$drive_c/Kelmora-uninstall"
whole "the silent uninstaller in place"

# Interactive, in the installation's language: the question comes with the
# uninstaller's caption, and Cancel leaves everything; asked again, Retry
# once Kelmora is closed goes on to the uninstaller's pages, whose title is
# the caption with nothing after it.
remove="Удаление Kelmora $version_text"
# window <title> <minimum width>: the visible window titled exactly so.
window() {
    local id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            if [ "$(xwininfo -id "$id" | awk '/Width:/ { print $NF }')" -ge "$2" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.2
    done
    return 1
}
run_wine russian 60 "$installed\\Uninstall.exe" || true
if box=$(window "$remove" 1); then
    echo "question shown: $(xdotool getwindowname "$box")"
    xdotool windowfocus --sync "$box" key Escape
else
    fail "no question '$remove' from the interactive uninstaller"
fi
wait_uninstaller_copy
whole "Cancel in the uninstaller"

echo "--- interactive uninstall: Retry once Kelmora is closed"
run_wine russian 60 "$installed\\Uninstall.exe" || true
box=$(window "$remove" 1) || fail "no question '$remove' the second time"
wine_program_close kelmora.exe
wine_program_wait 30 || fail "kelmora.exe did not end when asked to close"
if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box" key Return
    # The confirmation page takes Enter; once the files are gone, the finish
    # page takes it too.
    if page_window=$(window "$remove" 400); then
        sleep 0.5
        xdotool windowfocus --sync "$page_window" key Return
        for _ in $(seq 150); do
            [ -e "$target" ] || break
            sleep 0.2
        done
        sleep 1
        if page_window=$(window "$remove" 400); then
            xdotool windowfocus --sync "$page_window" key Return
        else
            fail "no finish page titled exactly '$remove'"
        fi
    else
        fail "no confirmation page titled exactly '$remove'"
    fi
fi
wait_uninstaller_copy
[ ! -e "$target" ] || fail "Program Files\\Kelmora is still there: $(cd "$target" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the Start-menu folder is still there"
run_wine english 60 reg query "$uninstall_key" "$registry_view" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"

echo "--- after uninstalling and a restart, against before installing"
# The uninstaller's copy in the temporary folder goes at the next restart,
# as NSIS arranges it.
restart_prefix
snapshot after
diff -u "$work/before.files" "$work/after.files" || fail "files differ from before the installation"
for hive in HKLM HKCU; do
    diff -u "$work/before.$hive.txt" "$work/after.$hive.txt" || fail "$hive\\Software differs from before the installation"
done

echo "--- in English, in a folder of its own, installed twice"
own=$drive_c/Tools/Kelmora
for round in first second; do
    status=0
    run_wine english 120 "$installer" /S '/D=C:\Tools\Kelmora' || status=$?
    [ "$status" -eq 0 ] || fail "the $round English installation exited with status $status"
done
installed_files "$own" | diff -u "$work/expected" - || fail "C:\\Tools\\Kelmora holds other files than expected"
installed_files "$menu" | diff -u <(printf '%s\n' ./Kelmora.lnk "./Uninstall Kelmora.lnk") - ||
    fail "the English Start menu holds other entries than expected"
run_wine english 60 reg query "$uninstall_key" "$registry_view" >"$work/reg" 2>&1 || true
tr -d '\r' <"$work/reg" | grep -q 'InstallLocation.*C:\\Tools\\Kelmora$' || fail "InstallLocation is not C:\\Tools\\Kelmora"
tr -d '\r' <"$work/reg" | grep -q 'Language.*1033$' || fail "the English installation did not keep its language"
run_wine english 60 'C:\Tools\Kelmora\Uninstall.exe' /S || fail "the uninstaller exited with status $?"
wait_uninstaller_copy
[ ! -e "$own" ] || fail "C:\\Tools\\Kelmora is still there"
rmdir "$drive_c/Tools" 2>/dev/null || true
restart_prefix
snapshot again
diff -u "$work/before.files" "$work/again.files" || fail "files differ from before the English installation"
diff -u "$work/before.HKLM.txt" "$work/again.HKLM.txt" || fail "HKLM\\Software differs from before the English installation"

package_check_end "$name.exe"
