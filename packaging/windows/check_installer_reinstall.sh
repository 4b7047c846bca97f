#!/usr/bin/env bash
# Runs the installer again over an installation, answers OK to removing
# the old version, then cancels on the welcome page: the installation must be
# whole, since nothing is removed before the new one is confirmed. Then
# confirms a reinstallation through its pages and uninstalls: the prefix is
# as before.
# Usage: check_installer_reinstall.sh <build-dir> <source-dir>, in the Wine
# session of tests/wine/wine_session.sh (KELMORA_WINE_SESSION, KELMORA_WINE);
# exits 77 without one or without the tools.
set -euo pipefail

source "$(dirname "$0")/installer_check.sh"
installer_check_begin nsis-reinstall "$@"
machine_key="HKLM\\$uninstall_key"

echo "--- before installing"
snapshot before
run_wine russian 120 "$installer" /S || fail "the installer exited with status $?"
show_installations | tee "$work/installed"
(cd "$target" && sha256sum ./* 2>/dev/null | sort) >"$work/sums"

echo "--- again: OK to removing the old version, then Cancel"
run_wine_background russian "$installer"
if box=$(window "$setup_title_russian" 1); then
    # The question's default button is OK.
    press "$box" Return
    if page=$(window "$setup_title_russian" 400); then
        sleep 0.5
        press "$page" Escape
        # "Are you sure you want to quit?", with Да the default.
        if box=$(window "$setup_title_russian" 1 "$page"); then
            press "$box" Return
        else
            fail "no question on cancelling"
        fi
    else
        fail "no welcome page after the question"
    fi
else
    fail "no question whether to remove the installed version"
fi
wait_uninstaller_copy
show_installations | tee "$work/after"
diff -u "$work/installed" "$work/after" || fail "the uninstall entries or the Start menu changed"
now=$(cd "$target" 2>/dev/null && sha256sum ./* 2>/dev/null | sort || true)
[ "$now" = "$(cat "$work/sums")" ] || fail "the installation folder changed: $(installed_files "$target" | tr '\n' ' ')"

echo "--- again: OK, then through the pages"
run_wine_background russian "$installer"
box=$(window "$setup_title_russian" 1) && press "$box" Return || fail "no question the second time"
# Welcome, licence, install mode, folder: Enter each; then the finish page.
for _ in 1 2 3 4; do
    page=$(window "$setup_title_russian" 400) || { fail "a page did not show"; break; }
    sleep 0.5
    press "$page" Return
done
sleep 3
if page=$(window "$setup_title_russian" 400); then
    # Unticks "Запустить Kelmora" and closes the installer.
    press "$page" space
    press "$page" Return
fi
wait_uninstaller_copy
show_installations | tee "$work/again"
diff -u "$work/installed" "$work/again" || fail "the reinstallation's entries differ from the first's"
installed_files "$target" | diff -u <(printf '%s\n' ./CHANGES.txt ./LICENSE.txt ./README.txt ./Uninstall.exe ./kelmora.exe) - ||
    fail "the reinstalled folder holds other files"

echo "--- uninstall"
run_registered russian "$machine_key" "$registry_view" QuietUninstallString || fail "the silent uninstall exited with $?"
wait_uninstaller_copy
show_installations
same_as before
package_check_end "$name.exe, reinstalled"
