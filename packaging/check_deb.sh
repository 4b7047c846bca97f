#!/usr/bin/env bash
# Builds the Debian package from a configured and built Kelmora tree, unpacks
# it and checks that the program, its menu entry and its icons are where a
# desktop looks for them, that nothing else (tests, static libraries, headers)
# came along, that lintian finds no error in it, and that the unpacked program
# starts and keeps running headless.
# Everything is made in a temporary folder, removed on exit.
# Usage: check_deb.sh <build-dir>. Exits 77 when the Debian tools are missing.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 <configured build dir>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
cpack=${CPACK:-cpack}
for tool in "$cpack" dpkg-deb dpkg-shlibdeps file lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool not found (Debian packages cmake, dpkg-dev, file, lintian): skipped"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-deb.XXXXXX")
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "--- cpack -G DEB"
# The tree is built; the check does not build it again (cmake/PackageBuild.cmake).
if ! KELMORA_CPACK_NO_BUILD=1 "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    cat "$work/cpack.log"
    echo "FAIL: expected one .deb, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

echo "--- control fields"
field() { dpkg-deb --field "$deb" "$1"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(field Package)" = kelmora ] || fail "Package is '$(field Package)'"
[ -n "$version" ] && [ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"
# A pre-release (with a tilde) comes before its final version.
if [[ "$version" == *~* ]]; then
    dpkg --compare-versions "$(field Version)" lt "${version%%~*}" ||
        fail "Version '$(field Version)' does not sort before ${version%%~*}"
fi
# Qt's own texts in Russian come with the translations; a Wayland session
# is met on Qt's Wayland platform.
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
    fail "Recommends is '$(field Recommends)', not 'qt6-translations-l10n, qt6-wayland'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
[ -n "$(field Description)" ] || fail "no Description"
# dpkg-shlibdeps ran: the Qt Widgets library and the C library are named.
depends=$(field Depends)
echo "Depends: $depends"
[[ "$depends" == *libqt6widgets6* ]] || fail "Depends does not name libqt6widgets6"
[[ "$depends" == *libc6* ]] || fail "Depends does not name libc6"

echo "--- contents"
root="$work/root"
dpkg -x "$deb" "$root"
(cd "$root" && find . -type f | sort)
[ -x "$root/usr/bin/kelmora" ] || fail "usr/bin/kelmora missing or not executable"
entry="$root/usr/share/applications/kelmora.desktop"
[ -f "$entry" ] || fail "usr/share/applications/kelmora.desktop missing"
icons="$root/usr/share/icons/hicolor"
[ -f "$icons/scalable/apps/kelmora.svg" ] || fail "scalable icon missing"
doc="$root/usr/share/doc/kelmora"
[ -f "$doc/copyright" ] || fail "usr/share/doc/kelmora/copyright missing"
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "usr/share/doc/kelmora/changelog.gz missing or not gzip"
# The user's note, the Windows packages' README.txt as a Debian text, and
# the manual page that points to it, both of this version.
text_version=$(sed -n 's/^set(CPACK_KELMORA_VERSION_TEXT "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
if [ ! -f "$doc/README" ]; then
    fail "usr/share/doc/kelmora/README missing"
else
    grep -q "Kelmora $text_version" "$doc/README" || fail "the README does not name Kelmora $text_version"
    grep -q 'Создать' "$doc/README" || fail "the README is not the user's note"
    ! grep -q $'\r' "$doc/README" || fail "the README has CRLF line ends"
fi
# The manual page in English and in Russian: each of this version, each
# pointing to the note, the Russian one in Russian.
for manual in man1 ru/man1; do
    manual=$root/usr/share/man/$manual/kelmora.1.gz
    if [ ! -f "$manual" ]; then
        fail "${manual#"$root"/} missing"
        continue
    fi
    zcat "$manual" | grep -q "^\.TH KELMORA 1 .*\"Kelmora $text_version\"" || fail "${manual#"$root"/} is not of Kelmora $text_version"
    zcat "$manual" | grep -q '/usr/share/doc/kelmora' || fail "${manual#"$root"/} does not point to /usr/share/doc/kelmora"
done
[ ! -f "$root/usr/share/man/ru/man1/kelmora.1.gz" ] || zcat "$root/usr/share/man/ru/man1/kelmora.1.gz" | grep -q '^\.SH ОПИСАНИЕ$' ||
    fail "the Russian manual page has no ОПИСАНИЕ section"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata in usr/share/metainfo"
[ ! -f "${metainfo[0]}" ] || grep -q "<release version=\"$version\"" "${metainfo[0]}" ||
    fail "the AppStream metadata's release is not $version"

# Width and height from a PNG header, as "WxH".
png_size() {
    local b
    read -r -a b < <(od -An -v -tu1 -j16 -N8 "$1")
    echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}
for size in 48x48 128x128; do
    png="$icons/$size/apps/kelmora.png"
    if [ ! -f "$png" ]; then
        fail "$size icon missing"
    elif [ "$(png_size "$png")" != "$size" ]; then
        fail "$size icon is $(png_size "$png")"
    fi
done

# The entry names what the package installs; its texts are English with a
# Russian translation of each, as Debian's desktop entries are.
if [ -f "$entry" ]; then
    grep -qx 'Exec=kelmora' "$entry" || fail "entry does not start kelmora"
    grep -qx 'Icon=kelmora' "$entry" || fail "entry does not use the kelmora icon"
    # A window program: the menu opens no terminal beside it.
    grep -qx 'Terminal=false' "$entry" || fail "entry does not say Terminal=false"
    for key in Name GenericName Comment Keywords; do
        default=$(sed -n "s/^$key=//p" "$entry")
        russian=$(sed -n "s/^$key\[ru\]=//p" "$entry")
        [ -n "$default" ] && LC_ALL=C grep -qv '[^ -~]' <<<"$default" ||
            fail "entry's $key is not in English: '$default'"
        [ -n "$russian" ] || fail "entry has no $key[ru]"
        [ "$key" = Name ] || LC_ALL=C grep -q $'[\xd0\xd1][\x80-\xbf]' <<<"$russian" || fail "entry's $key[ru] is not in Russian: '$russian'"
    done
fi

# Only the program goes to bin; no libraries, headers or test programs.
extra_bin=$(find "$root/usr/bin" -mindepth 1 ! -name kelmora 2>/dev/null || true)
[ -z "$extra_bin" ] || fail "unexpected files in usr/bin: $extra_bin"
stray=$(cd "$root" && find . \( -name '*.a' -o -name '*.h' -o -path './usr/include*' -o -path './usr/lib*' \) -print)
[ -z "$stray" ] || fail "libraries or headers in the package: $stray"

echo "--- lintian"
# Errors fail; warnings and the rest are listed for the record.
if ! lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1; then
    grep -q '^E: ' "$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian did not run"; }
fi
cat "$work/lintian.log"
! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"

echo "--- headless start"
if [ -x "$root/usr/bin/kelmora" ]; then
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/kelmora" >"$work/run.log" 2>&1 &
    pid=$!
    sleep 3
    if kill -0 "$pid" 2>/dev/null; then
        echo "still running after 3 s"
        kill -TERM "$pid"
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=
    else
        status=0
        wait "$pid" || status=$?
        pid=
        cat "$work/run.log"
        fail "kelmora exited with status $status within 3 s"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK: $(basename "$deb")"
