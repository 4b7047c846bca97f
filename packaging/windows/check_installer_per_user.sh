#!/usr/bin/env bash
# The installation for the current user only (/CurrentUser), as a user
# without administrator rights makes it: the program under the user's
# %LOCALAPPDATA%\Programs\Kelmora, its shortcut in the user's Start menu,
# its uninstall entry in HKCU, and nothing written to the machine's folders
# or to HKLM; it starts; its registered silent uninstall leaves the prefix as
# it was. Then the same with the interactive installer, choosing "only for
# me" on its install-mode page.
# Usage: check_installer_per_user.sh <build-dir> <source-dir>, in the Wine
# session of tests/wine/wine_session.sh (KELMORA_WINE_SESSION, KELMORA_WINE);
# exits 77 without one or without the tools.
set -euo pipefail

source "$(dirname "$0")/installer_check.sh"
installer_check_begin nsis-per-user "$@"
user_key="HKCU\\$uninstall_key"
user_installed="C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Kelmora"

echo "--- before installing"
snapshot before

# check_per_user <how>: the installation is the user's alone.
check_per_user() {
    show_installations | tee "$work/installations"
    installed_files "$user_programs" | diff -u <(printf '%s\n' ./CHANGES.txt ./LICENSE.txt ./README.txt ./Uninstall.exe ./kelmora.exe) - ||
        fail "$1: the user's Programs\\Kelmora holds other files"
    grep '^  all users: \|^  this user: ' "$work/installations" | diff -u <(echo "  this user: /Kelmora.lnk") - ||
        fail "$1: the Start menu holds other entries than the user's Kelmora.lnk"
    [ "$(lnk_target "$user_menu/Kelmora.lnk" 2>/dev/null)" = "$user_installed\\kelmora.exe" ] ||
        fail "$1: the user's shortcut does not start $user_installed\\kelmora.exe"
    [ "$(registry_value "$user_key" /reg:64 InstallLocation)" = "$user_installed" ] ||
        fail "$1: the user's uninstall entry does not name $user_installed"
    snapshot installed
    diff -u "$work/before.HKLM.txt" "$work/installed.HKLM.txt" || fail "$1: HKLM\\Software changed"
    local machine
    machine=$(diff "$work/before.files" "$work/installed.files" | sed -n 's/^> //p' | grep -v '^\./users/' || true)
    [ -z "$machine" ] || fail "$1: written outside the user's folder: $machine"
}

echo "--- silent, /CurrentUser"
run_wine english 120 "$installer" /S /CurrentUser || fail "the installer exited with status $?"
check_per_user "silent"
[ -f "$user_programs/kelmora.exe" ] && package_run_program "$user_installed\\kelmora.exe" "the user's kelmora.exe"
run_registered english "$user_key" /reg:64 QuietUninstallString || fail "the silent uninstall exited with $?"
wait_uninstaller_copy
show_installations
same_as before

echo "--- interactive, \"only for me\""
run_wine_background russian "$installer"
# The language, then the welcome page and the licence.
if box=$(window "Язык установки / Installer Language" 1); then
    press "$box" Return
fi
for _ in 1 2; do
    page=$(window "$setup_title_russian" 400) || { fail "a page did not show"; break; }
    sleep 0.5
    press "$page" Return
done
# The install-mode page: a click on the second choice (the keys' order
# through the page is Wine's), then Next, the folder, Install.
if page=$(window "$setup_title_russian" 400); then
    sleep 0.5
    xdotool mousemove --window "$page" 180 216 click 1
    sleep 0.5
    press "$page" Return
fi
page=$(window "$setup_title_russian" 400) && sleep 0.5 && press "$page" Return
sleep 3
if page=$(window "$setup_title_russian" 400); then
    press "$page" space
    press "$page" Return
fi
wait_uninstaller_copy
check_per_user "interactive"
run_registered english "$user_key" /reg:64 QuietUninstallString || fail "the silent uninstall exited with $?"
wait_uninstaller_copy
same_as before
package_check_end "$name.exe, for the current user"
