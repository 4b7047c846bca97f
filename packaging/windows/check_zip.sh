#!/usr/bin/env bash
# Builds the Windows zip from a configured and built Win32 tree, unpacks it
# into a temporary folder and checks what it holds: kelmora.exe, the README
# and, when the source tree has one, the licence, all in one folder named
# after the zip, and a program that needs no DLL beyond Windows' own. Then
# starts the unpacked program under Wine, waits for its
# window, closes it as a user would and expects exit code 0.
# Usage: check_zip.sh <build-dir> <source-dir>, in the Wine session of
# tests/win32/wine_session.sh named by KELMORA_WINE_SESSION and KELMORA_WINE;
# exits 77 when there is none or xdotool is missing.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 <configured build dir> <source dir>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/wine_program.sh"
wine_program_require

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-zip.XXXXXX")
trap 'wine_program_cleanup; rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "--- cpack -G ZIP"
if ! "${CPACK:-cpack}" -G ZIP --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the zip"
    exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
name=kelmora-$version-win64
zip=$work/out/$name.zip
if [ ! -f "$zip" ]; then
    ls "$work/out"
    echo "FAIL: no $name.zip"
    exit 1
fi
echo "package: $name.zip, $(stat -c %s "$zip") bytes"

echo "--- contents"
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$zip")
(cd "$work/unpacked" && find . -type f | sort) | tee "$work/files"
expected=("./$name/LICENSE.txt" "./$name/README.txt" "./$name/kelmora.exe")
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/files" || fail "the zip holds other files than the program, README and licence"
cmp -s "$work/unpacked/$name/README.txt" "$source_dir/README.md" || fail "README.txt is not the project's README.md"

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
if [ -f "$exe" ]; then
    wine_program_start "$exe"
    if wine_program_wait_window "Kelmora 1.0 Beta" 60; then
        echo "window shown: $(wine_program_window_geometry "Kelmora 1.0 Beta")"
        wine_program_close kelmora.exe
        status=0
        wine_program_wait 30 || status=$?
        [ "$status" -eq 0 ] || fail "kelmora.exe exited with status $status"
    else
        wine_program_log
        fail "no window 'Kelmora 1.0 Beta' within 60 s"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK: $name.zip"
