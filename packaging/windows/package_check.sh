# shellcheck shell=bash
# What the checks of the Windows packages share: their arguments, a scratch
# folder, the failure count, building one package with CPack, and starting a
# packaged kelmora.exe under Wine until its window shows, then closing it.
# Sourced by check_zip.sh and check_installer.sh.

# package_check_begin <scratch name> <build-dir> <source-dir>: sets build,
# source_dir and work, and loads the Wine session (exit 77 without one).
# KELMORA_VERSION_TEXT is the version as the window shows it ("1.2 Beta").
package_check_begin() {
    if [ $# -ne 3 ] || [ ! -f "$2/CPackConfig.cmake" ]; then
        echo "usage: $0 <configured build dir> <source dir>" >&2
        exit 2
    fi
    build=$(cd "$2" && pwd)
    source_dir=$(cd "$3" && pwd)
    source "$(dirname "${BASH_SOURCE[0]}")/../../tests/wine/wine_program.sh"
    work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-$1.XXXXXX")
    trap 'wine_program_cleanup; rm -rf "$work"' EXIT
    wine_program_require "$work"
    version_text=${KELMORA_VERSION_TEXT:?the version text, as the window shows it}
    caption="Kelmora $version_text"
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
    if ! KELMORA_CPACK_NO_BUILD=1 "${CPACK:-cpack}" -G "$generator" --config "$build/CPackConfig.cmake" -B "$work/out" \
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
    if wine_program_wait_window "$caption" 60; then
        echo "window shown: $(wine_program_window_geometry "$caption")"
        wine_program_close kelmora.exe
        wine_program_wait 30 || status=$?
        [ "$status" -eq 0 ] || fail "$what exited with status $status"
    else
        wine_program_log
        fail "$what showed no window '$caption' within 60 s"
    fi
}

# package_check_notes <folder>: the user's note README.txt, the change log
# CHANGES.txt and the licence LICENSE.txt in it are Windows texts (CRLF line
# ends; the two in Russian UTF-8 with a byte order mark) for this version;
# the note names the files beside it and says that the zip needs no
# installation and the installer is the other way; the change log is in
# Russian.
package_check_notes() {
    local file
    for file in README.txt CHANGES.txt LICENSE.txt; do
        if [ ! -f "$1/$file" ]; then
            fail "no $file"
            continue
        fi
        [ "$file" = LICENSE.txt ] || [ "$(head -c 3 "$1/$file" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
            fail "$file does not start with the UTF-8 byte order mark"
        if tr -d '\r' <"$1/$file" | cmp -s - "$1/$file" || grep -q -e $'[^\r]$' -e '^$' "$1/$file"; then
            fail "$file has line ends other than CRLF"
        fi
        iconv -f UTF-8 -t UTF-8 "$1/$file" >/dev/null 2>&1 || fail "$file is not UTF-8"
    done
    [ -f "$1/README.txt" ] || return 0
    local note
    note=$(tr -d '\r' <"$1/README.txt")
    [[ "$note" == *"Kelmora $version_text"* ]] || fail "README.txt does not name the version $version_text"
    local word
    for word in Создать Ввод Tab Ctrl+A Ctrl+C LICENSE.txt CHANGES.txt "is not a valid integer value" "Сумма запасов" \
        "установки не требует" "Установщик" "«Параметры» → «Приложения»"; do
        [[ "$note" == *"$word"* ]] || fail "README.txt does not mention '$word'"
    done
    [ ! -f "$1/CHANGES.txt" ] || tr -d '\r' <"$1/CHANGES.txt" | sed '1s/^\xef\xbb\xbf//' | head -1 |
        grep -q "^Kelmora $version_text, " || fail "CHANGES.txt does not start with this version"
    [ ! -f "$1/CHANGES.txt" ] || tr -d '\r' <"$1/CHANGES.txt" | sed -n 3p | LC_ALL=C grep -q $'^\\* [\xd0\xd1][\x80-\xbf]' ||
        fail "CHANGES.txt's first item is not in Russian: $(tr -d '\r' <"$1/CHANGES.txt" | sed -n 3p)"
}

# package_check_end <what was checked>: the verdict.
package_check_end() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "OK: $1"
}
