#!/usr/bin/env bash
# Builds the NSIS installer from a configured and built Win32 tree, runs it
# silently under Wine into the session's prefix and checks what it laid out:
# the program, README, licence and the uninstaller under Program Files, the
# Start-menu entries, and the uninstall entry in the registry. Starts the installed program, closes it,
# then runs the uninstaller silently and checks that everything is gone.
# Usage: check_installer.sh <build-dir> <source-dir>, in the Wine session of
# tests/win32/wine_session.sh named by KELMORA_WINE_SESSION and KELMORA_WINE;
# exits 77 when there is none or xdotool or makensis is missing.
set -euo pipefail

source "$(dirname "$0")/package_check.sh"
package_check_begin nsis "$@"
if ! command -v makensis >/dev/null; then
    echo "makensis not found (Debian package nsis): skipped"
    exit 77
fi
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
# Program Files and the Start menu of the prefix, as Linux paths.
drive_c=$WINEPREFIX/drive_c
target=$drive_c/$program_files/Kelmora
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Kelmora\ 1.0\ Beta
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelmora'
if [ -e "$target" ] || [ -e "$menu" ]; then
    echo "FAIL: the prefix already holds an installed Kelmora"
    exit 1
fi

echo "--- silent install"
wine_program_start "$installer" /S
status=0
wine_program_wait 120 || status=$?
[ "$status" -eq 0 ] || fail "the installer exited with status $status"
(cd "$target" 2>/dev/null && find . -type f | sort || true) | tee "$work/files"
expected=(./LICENSE.txt ./README.txt ./Uninstall.exe ./kelmora.exe)
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "Program Files\\Kelmora holds other files than expected"
(cd "$menu" 2>/dev/null && find . -type f | sort || true) | tee "$work/menu"
printf '%s\n' ./Kelmora.lnk ./Uninstall.lnk >"$work/menu_expected"
diff -u "$work/menu_expected" "$work/menu" || fail "the Start menu holds other entries than expected"
if [ -f "$menu/Kelmora.lnk" ]; then
    strings -a "$menu/Kelmora.lnk" | grep -qxF "$installed\\kelmora.exe" ||
        fail "the Start-menu entry does not start $installed\\kelmora.exe"
fi
wine_in_session reg query "$uninstall_key" "$registry_view" >"$work/reg" 2>&1 || true
tr -d '\r' <"$work/reg" | grep -E 'DisplayName|UninstallString' || true
grep -q 'DisplayName.*Kelmora 1.0 Beta' "$work/reg" || fail "no uninstall entry named 'Kelmora 1.0 Beta' in the registry"

echo "--- start the installed program"
[ -f "$target/kelmora.exe" ] &&
    package_run_program "$installed\\kelmora.exe" "the installed kelmora.exe"

echo "--- silent uninstall"
if [ -f "$target/Uninstall.exe" ]; then
    # The uninstaller copies itself away and returns at once; its copy
    # removes the folder.
    wine_program_start "$installed\\Uninstall.exe" /S
    wine_program_wait 60 || true
    for _ in $(seq 150); do
        [ -e "$target" ] || [ -e "$menu" ] || break
        sleep 0.2
    done
    [ ! -e "$target" ] || fail "Program Files\\Kelmora is still there: $(cd "$target" && find . | tr '\n' ' ')"
    [ ! -e "$menu" ] || fail "the Start-menu folder is still there"
    wine_in_session reg query "$uninstall_key" "$registry_view" >/dev/null 2>&1 && fail "the uninstall entry is still in the registry"
fi

package_check_end "$name.exe"
