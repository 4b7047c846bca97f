#!/usr/bin/env bash
# Builds the NSIS installer from a configured and built Win32 tree and runs
# it under Wine in the session's prefix:
# - silently in Russian: the program, its notes, the licence and the
#   uninstaller under Program Files, one Start-menu shortcut "Kelmora" and
#   no folder, and the uninstall entry with its values and their types;
#   version information on the installer and the uninstaller; the installed
#   program starts;
# - with Kelmora running: the silent installer and the registered silent
#   uninstall (QuietUninstallString, run as Windows runs it) stop with exit
#   code 3 and leave the installation whole, the registered interactive
#   uninstall asks in Russian and its Cancel leaves it whole too;
# - the interactive uninstall once Kelmora is closed, then the prefix's
#   files and registry are compared with a listing made before the first
#   installation: nothing may be left after a restart;
# - in English into a folder of its own (/D=), installed twice (the second
#   run removes the first), then uninstalled.
# The other paths have checks of their own beside it (check_installer_*.sh).
# Usage: check_installer.sh <build-dir> <source-dir>, in the Wine session of
# tests/wine/wine_session.sh named by KELMORA_WINE_SESSION and KELMORA_WINE;
# exits 77 when there is none or xdotool, makensis or icoutils is missing.
set -euo pipefail

source "$(dirname "$0")/installer_check.sh"
installer_check_begin nsis "$@"
menu=$all_menu
if [ -e "$target" ] || [ -e "$menu/Kelmora.lnk" ]; then
    echo "FAIL: the prefix already holds an installed Kelmora"
    exit 1
fi
machine_key="HKLM\\$uninstall_key"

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
show_installations | tee "$work/installations"
# One shortcut, straight in the Start menu's programs, and no uninstall
# shortcut: Settings' list of apps uninstalls.
printf '%s\n' "  all users: /Kelmora.lnk" >"$work/menu_expected"
grep '^  all users: \|^  this user: ' "$work/installations" | diff -u "$work/menu_expected" - ||
    fail "the Start menu holds other entries than Kelmora.lnk"
[ ! -f "$menu/Kelmora.lnk" ] || [ "$(lnk_target "$menu/Kelmora.lnk")" = "$installed\\kelmora.exe" ] ||
    fail "the Start-menu entry does not start $installed\\kelmora.exe"

echo "--- the uninstall entry"
run_wine english 60 reg query "$machine_key" "$registry_view" >"$work/reg" 2>&1 || true
tr -d '\r' <"$work/reg" | sed 's/^ *//; s/  */ /g' | { grep . || true; } | tee "$work/entry"
for line in "DisplayName REG_SZ Kelmora $version_text" "DisplayVersion REG_SZ $version_text" \
    "DisplayIcon REG_SZ $installed\\kelmora.exe" 'Publisher REG_SZ Kelmora developers' \
    "InstallLocation REG_SZ $installed" "UninstallString REG_SZ \"$installed\\Uninstall.exe\" _?=$installed" \
    "QuietUninstallString REG_SZ \"$installed\\Uninstall.exe\" /S _?=$installed" \
    'NoModify REG_DWORD 0x1' 'NoRepair REG_DWORD 0x1' 'Language REG_SZ 1049'; do
    grep -qxF "$line" "$work/entry" || fail "the uninstall entry has no '$line'"
done
grep -q '^StartMenu ' "$work/entry" && fail "the uninstall entry keeps a Start-menu folder"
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
    [ -f "$menu/Kelmora.lnk" ] || fail "$1: the Start-menu entry is gone"
    run_wine english 60 reg query "$machine_key" "$registry_view" >/dev/null 2>&1 || fail "$1: the uninstall entry is gone"
}
status=0
run_wine russian 120 "$installer" /S || status=$?
echo "silent installer: exit code $status"
[ "$status" -eq 3 ] || fail "the silent installer exited with $status while Kelmora runs, not 3"
whole "the silent installer"
# What Windows and package managers run for a silent uninstall.
status=0
run_registered russian "$machine_key" "$registry_view" QuietUninstallString || status=$?
echo "QuietUninstallString: exit code $status"
wait_uninstaller_copy
[ "$status" -eq 3 ] || fail "the registered silent uninstall exited with $status while Kelmora runs, not 3"
whole "the registered silent uninstall"

# Interactive, in the installation's language: the question comes with the
# uninstaller's caption, and Cancel leaves everything; asked again, Retry
# once Kelmora is closed goes on to the uninstaller's pages, whose title is
# the caption with nothing after it.
remove=$remove_title_russian
run_registered russian "$machine_key" "$registry_view" UninstallString background
if box=$(window "$remove" 1); then
    echo "question shown: $(xdotool getwindowname "$box")"
    press "$box" Escape
else
    fail "no question '$remove' from the interactive uninstaller"
fi
wait_uninstaller_copy
whole "Cancel in the uninstaller"

echo "--- interactive uninstall: Retry once Kelmora is closed"
run_registered russian "$machine_key" "$registry_view" UninstallString background
box=$(window "$remove" 1) || fail "no question '$remove' the second time"
wine_program_close kelmora.exe
wine_program_wait 30 || fail "kelmora.exe did not end when asked to close"
if [ -n "$box" ]; then
    press "$box" Return
    # The confirmation page takes Enter; once the files are gone, the finish
    # page takes it too.
    if page_window=$(window "$remove" 400); then
        sleep 0.5
        press "$page_window" Return
        for _ in $(seq 150); do
            [ -e "$target" ] || break
            sleep 0.2
        done
        sleep 1
        if page_window=$(window "$remove" 400); then
            press "$page_window" Return
        else
            fail "no finish page titled exactly '$remove'"
        fi
    else
        fail "no confirmation page titled exactly '$remove'"
    fi
fi
wait_uninstaller_copy
[ ! -e "$target" ] || fail "Program Files\\Kelmora is still there: $(cd "$target" && find . | tr '\n' ' ')"
[ ! -e "$menu/Kelmora.lnk" ] || fail "the Start-menu entry is still there"
run_wine english 60 reg query "$machine_key" "$registry_view" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
show_installations

echo "--- after uninstalling and a restart, against before installing"
# The uninstaller's copy in the temporary folder goes at the next restart,
# as NSIS arranges it.
same_as before

echo "--- in English, in a folder of its own, installed twice"
own=$drive_c/Tools/Kelmora
for round in first second; do
    status=0
    run_wine english 120 "$installer" /S '/D=C:\Tools\Kelmora' || status=$?
    [ "$status" -eq 0 ] || fail "the $round English installation exited with status $status"
done
installed_files "$own" | diff -u "$work/expected" - || fail "C:\\Tools\\Kelmora holds other files than expected"
show_installations | tee "$work/installations"
grep '^  all users: \|^  this user: ' "$work/installations" | diff -u "$work/menu_expected" - ||
    fail "the English Start menu holds other entries than Kelmora.lnk"
run_wine english 60 reg query "$machine_key" "$registry_view" >"$work/reg" 2>&1 || true
tr -d '\r' <"$work/reg" | grep -q 'InstallLocation.*C:\\Tools\\Kelmora$' || fail "InstallLocation is not C:\\Tools\\Kelmora"
tr -d '\r' <"$work/reg" | grep -q 'Language.*1033$' || fail "the English installation did not keep its language"
status=0
run_registered english "$machine_key" "$registry_view" QuietUninstallString || status=$?
[ "$status" -eq 0 ] || fail "the registered silent uninstall exited with status $status"
wait_uninstaller_copy
[ ! -e "$own" ] || fail "C:\\Tools\\Kelmora is still there"
rmdir "$drive_c/Tools" 2>/dev/null || true
show_installations
same_as before

package_check_end "$name.exe"
