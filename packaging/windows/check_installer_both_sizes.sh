#!/usr/bin/env bash
# The 64-bit and the 32-bit installers on one 64-bit Windows: one Kelmora at
# a time. Either installer, run over the other's installation, removes it
# (after its question, or at once when silent) and installs its own: one
# uninstall entry, one Start-menu shortcut that starts the installed
# program, the other's folder gone; its silent uninstall leaves the prefix
# as before. Both orders.
# Usage: check_installer_both_sizes.sh <build-dir> <source-dir> <other
# build-dir>: the two trees build the two word sizes; in the Wine session
# of tests/wine/wine_session.sh (KELMORA_WINE_SESSION, KELMORA_WINE); exits
# 77 without one, without the tools, or when the other tree is not built.
set -euo pipefail

other_build=${3:-}
if [ -z "$other_build" ] || [ ! -f "$other_build/CPackConfig.cmake" ] || [ ! -f "$other_build/app/kelmora.exe" ]; then
    echo "the other word size's build '$other_build' is not built: skipped"
    exit 77
fi
source "$(dirname "$0")/installer_check.sh"
installer_check_begin nsis-both "$1" "$2"
this_installer=$installer this_name=$name
build=$(cd "$other_build" && pwd) package_build NSIS exe
other_installer=$package other_name=$name
machine_key="HKLM\\$uninstall_key"

echo "--- before installing"
snapshot before

# expect_only <package name>: that package's installation, and no other.
expect_only() {
    installer_places "$1"
    show_installations | tee "$work/installations"
    grep -c 'DisplayName = ' "$work/installations" | grep -qx 1 || fail "after $1: not one uninstall entry"
    grep -qxF "  HKLM ${registry_view#/reg:}-bit view: InstallLocation = $installed" "$work/installations" ||
        fail "after $1: no uninstall entry for $installed"
    grep '^  all users: \|^  this user: ' "$work/installations" | diff -u <(echo "  all users: /Kelmora.lnk") - ||
        fail "after $1: the Start menu holds other entries than one Kelmora.lnk"
    [ "$(lnk_target "$all_menu/Kelmora.lnk" 2>/dev/null)" = "$installed\\kelmora.exe" ] ||
        fail "after $1: the shortcut does not start $installed\\kelmora.exe"
    [ -f "$target/kelmora.exe" ] || fail "after $1: no $installed\\kelmora.exe"
    local folder
    for folder in "Program Files" "Program Files (x86)"; do
        [ "$drive_c/$folder/Kelmora" = "$target" ] || [ ! -e "$drive_c/$folder/Kelmora" ] ||
            fail "after $1: C:\\$folder\\Kelmora is still there"
    done
}

for order in "this other" "other this"; do
    read -r first second <<<"$order"
    first_installer=${first}_installer first_name=${first}_name
    second_installer=${second}_installer second_name=${second}_name
    echo "--- ${!first_name}.exe /S, then ${!second_name}.exe /S"
    run_wine english 120 "${!first_installer}" /S || fail "${!first_name}.exe exited with status $?"
    wait_uninstaller_copy
    expect_only "${!first_name}"
    status=0
    run_wine english 120 "${!second_installer}" /S || status=$?
    wait_uninstaller_copy
    [ "$status" -eq 0 ] || fail "${!second_name}.exe over ${!first_name} exited with status $status"
    expect_only "${!second_name}"
    installer_places "${!second_name}"
    run_registered english "$machine_key" "$registry_view" QuietUninstallString || fail "the silent uninstall exited with $?"
    wait_uninstaller_copy
    show_installations
    same_as before
done
package_check_end "$this_name.exe and $other_name.exe, one at a time"
