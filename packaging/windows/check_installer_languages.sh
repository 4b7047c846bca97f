#!/usr/bin/env bash
# The questions come in the language the installation was made in, whatever
# the system's: installed silently in Russian, then run on an English system,
# and the other way round. Each time the installer run again asks whether to
# remove the installed version, and the uninstaller, started the way Windows
# starts it while Kelmora runs, asks to close it; each question's window is
# titled in the installation's language, and Cancel leaves everything.
# Usage: check_installer_languages.sh <build-dir> <source-dir>, in the Wine
# session of tests/wine/wine_session.sh (KELMORA_WINE_SESSION, KELMORA_WINE);
# exits 77 without one or without the tools.
set -euo pipefail

source "$(dirname "$0")/installer_check.sh"
installer_check_begin nsis-languages "$@"
machine_key="HKLM\\$uninstall_key"

echo "--- before installing"
snapshot before

# installed language | system language of the runs after it
for pair in russian:english english:russian; do
    installed_in=${pair%:*}
    system=${pair#*:}
    setup_title=setup_title_$installed_in
    remove_title=remove_title_$installed_in
    echo "--- installed in $installed_in, run on a system in $system"
    run_wine "$installed_in" 120 "$installer" /S || fail "the installer exited with status $?"
    show_installations

    run_wine_background "$system" "$installer"
    if box=$(window "${!setup_title}" 1); then
        echo "question shown: $(xdotool getwindowname "$box")"
        press "$box" Escape
    else
        fail "no question titled '${!setup_title}' whether to remove the installed version"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  shown: /' || true
        end_installers
    fi
    wait_uninstaller_copy
    [ -f "$target/Uninstall.exe" ] || fail "Cancel removed the installation"

    wine_program_start "$installed\\kelmora.exe"
    wine_program_wait_window "$caption" 60 || fail "the installed kelmora.exe showed no window"
    run_registered "$system" "$machine_key" "$registry_view" UninstallString background
    if box=$(window "${!remove_title}" 1); then
        echo "question shown: $(xdotool getwindowname "$box")"
        press "$box" Escape
    else
        fail "no question titled '${!remove_title}' while Kelmora runs"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  shown: /' || true
        end_installers
    fi
    wait_uninstaller_copy
    [ -f "$target/Uninstall.exe" ] || fail "Cancel in the uninstaller removed the installation"
    wine_program_close kelmora.exe
    wine_program_wait 30 || fail "kelmora.exe did not end when asked to close"

    run_registered "$system" "$machine_key" "$registry_view" QuietUninstallString ||
        fail "the silent uninstall exited with status $?"
    wait_uninstaller_copy
    same_as before
done
package_check_end "$name.exe, in both languages on both systems"
