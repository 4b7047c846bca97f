# shellcheck shell=bash
# What the checks of the Windows packages share: their arguments, a scratch
# folder, the failure count, building one package with CPack, and starting a
# packaged kelmora.exe under Wine until its window shows, then closing it.
# Sourced by check_zip.sh and check_installer.sh.

# package_check_begin <scratch name> <build-dir> <source-dir>: sets build,
# source_dir and work, and loads the Wine session (exit 77 without one).
package_check_begin() {
    if [ $# -ne 3 ] || [ ! -f "$2/CPackConfig.cmake" ]; then
        echo "usage: $0 <configured build dir> <source dir>" >&2
        exit 2
    fi
    build=$(cd "$2" && pwd)
    source_dir=$(cd "$3" && pwd)
    source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/wine_program.sh"
    wine_program_require
    work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-$1.XXXXXX")
    trap 'wine_program_cleanup; rm -rf "$work"' EXIT
    failures=0
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# package_build <generator> <extension>: runs CPack into $work/out and sets
# name (kelmora-<version>-win64, or win32 from the 32-bit build) and package
# (its path); exits 1 on failure.
package_build() {
    local generator=$1 extension=$2 version system
    echo "--- cpack -G $generator"
    if ! "${CPACK:-cpack}" -G "$generator" --config "$build/CPackConfig.cmake" -B "$work/out" \
        >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log"
        cat "$work"/out/_CPack_Packages/*/"$generator"/*Output.log 2>/dev/null || true
        echo "FAIL: cpack could not build the $generator package"
        exit 1
    fi
    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    system=$(sed -n 's/^set(CPACK_SYSTEM_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    name=kelmora-$version-$system
    package=$work/out/$name.$extension
    if [ ! -f "$package" ]; then
        ls "$work/out"
        echo "FAIL: no $name.$extension"
        exit 1
    fi
    echo "package: $name.$extension, $(stat -c %s "$package") bytes"
}

# package_run_program <Windows or Linux path of kelmora.exe> <what it is>:
# its window must show within 60 s, and closing it must end it with exit 0.
package_run_program() {
    local exe=$1 what=$2 status=0
    wine_program_start "$exe"
    if wine_program_wait_window "Kelmora 1.0 Beta" 60; then
        echo "window shown: $(wine_program_window_geometry "Kelmora 1.0 Beta")"
        wine_program_close kelmora.exe
        wine_program_wait 30 || status=$?
        [ "$status" -eq 0 ] || fail "$what exited with status $status"
    else
        wine_program_log
        fail "$what showed no window 'Kelmora 1.0 Beta' within 60 s"
    fi
}

# package_check_end <what was checked>: the verdict.
package_check_end() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "OK: $1"
}
