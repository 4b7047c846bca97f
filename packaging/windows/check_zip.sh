#!/usr/bin/env bash
# Builds the Windows zip from a configured and built Win32 tree, unpacks it
# into a temporary folder and checks what it holds: kelmora.exe, the user's
# note, the change log and the licence, all in one folder named after the
# zip, and a program that
# needs no DLL beyond Windows' own. Then starts the unpacked program under
# Wine, waits for its window, closes it as a user would and expects exit
# code 0.
# Usage: check_zip.sh <build-dir> <source-dir>, in the Wine session of
# tests/wine/wine_session.sh named by KELMORA_WINE_SESSION and KELMORA_WINE;
# exits 77 when there is none or xdotool is missing.
set -euo pipefail

source "$(dirname "$0")/package_check.sh"
package_check_begin zip "$@"
package_build ZIP zip
zip=$package

echo "--- contents"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
(cd "$work/unpacked" && find . -type f | sort) | tee "$work/files"
expected=("./$name/CHANGES.txt" "./$name/LICENSE.txt" "./$name/README.txt" "./$name/kelmora.exe")
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the zip holds other files than the program, its notes and licence"
package_check_notes "$work/unpacked/$name"

echo "--- DLL imports"
exe=$work/unpacked/$name/kelmora.exe
# Windows' own DLLs; MinGW's C++ runtime (libstdc++-6, libgcc_s_seh-1,
# libwinpthread-1) must be linked in instead.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll shell32.dll user32.dll uxtheme.dll "
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
if [ -f "$exe" ]; then
    imports=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
    echo "$imports" | tr '\n' ' '
    echo
    [ -n "$imports" ] || fail "no DLL imports read from kelmora.exe"
    for dll in $imports; do
        [[ "$system_dlls" == *" $dll "* ]] || fail "kelmora.exe needs $dll, which Windows does not ship"
    done
fi

echo "--- start under Wine"
[ -f "$exe" ] && package_run_program "$exe" "kelmora.exe"

package_check_end "$name.zip"
