#!/usr/bin/env bash
# Checks the resources linked into a built kelmora.exe: the icon in every
# size from 16 to 256 px, the version information with its Russian block and
# description, and the manifest asking for common controls 6 and per-monitor
# DPI awareness (v2, with the older dpiAware beside it). Reads the file with icoutils (wrestool, icotool), so it runs on
# the build machine, not under Wine.
# Usage: check_resources.sh <kelmora.exe> <version as people read it, "2.1 Beta">.
# Exits 77 when icoutils is missing.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -f "$1" ]; then
    echo "usage: $0 <kelmora.exe> <version text>" >&2
    exit 2
fi
exe=$1
version=$2
for tool in wrestool icotool iconv; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool not found (Debian package icoutils): skipped"
        exit 77
    fi
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-res.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

echo "--- resources"
wrestool --list "$exe" | tee "$work/list"
# Russian (1049) is the language of every resource.
if grep -v -- '--language=1049 ' "$work/list" | grep -q .; then
    fail "resources in another language than Russian"
fi

echo "--- icon"
wrestool --extract --type=group_icon --name=1 "$exe" >"$work/icon.ico"
sizes=$(icotool --list "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n | tr '\n' ' ')
echo "sizes: $sizes"
[ "$sizes" = "16x16 24x24 32x32 48x48 64x64 128x128 256x256 " ] || fail "icon sizes are '$sizes'"
if icotool --list "$work/icon.ico" | grep -v -- '--bit-depth=32 ' | grep -q .; then
    fail "an icon image is not 32-bit"
fi

echo "--- version information"
wrestool --extract --raw --type=version "$exe" >"$work/version.bin" || true
[ -s "$work/version.bin" ] || fail "no version information"
# The strings are UTF-16: each key stands at the end of a text run, its value
# in the next one.
iconv -c -f UTF-16LE -t UTF-8 "$work/version.bin" | tr '\0' '\n' | grep -a . >"$work/version.txt" || true
value() { awk -v key="$1" 'found { print; exit } substr($0, length($0) - length(key) + 1) == key { found = 1 }' "$work/version.txt"; }
for pair in "ProductName=Kelmora" "ProductVersion=$version" "FileVersion=$version" "OriginalFilename=kelmora.exe"; do
    key=${pair%%=*}
    got=$(value "$key")
    echo "$key: $got"
    [ "$got" = "${pair#*=}" ] || fail "$key is '$got', not '${pair#*=}'"
done
description=$(value FileDescription)
echo "FileDescription: $description"
# Russian words in Cyrillic, not question marks from a lost code page.
LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$description" || fail "FileDescription has no Cyrillic letters"
[[ "$description" != *'?'* ]] || fail "FileDescription holds '?': its text lost its code page"
grep -qx '.*041904B0' "$work/version.txt" || fail "no Russian Unicode string block (041904B0)"
# Translation: language 0x0419, code page 1200, little-endian words.
od -An -v -tx1 "$work/version.bin" | tr -s ' \n' ' ' | grep -q ' 19 04 b0 04' ||
    fail "the Translation value does not name Russian, Unicode"

echo "--- manifest"
wrestool --extract --raw --type=24 --name=1 "$exe" >"$work/manifest.xml" || true
[ -s "$work/manifest.xml" ] || fail "no manifest with id 1"
tr -s ' \n' ' ' <"$work/manifest.xml" >"$work/manifest.flat"
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/manifest.flat" ||
    fail "the manifest does not ask for Microsoft.Windows.Common-Controls 6.0.0.0"
grep -q 'publicKeyToken="6595b64144ccf1df"' "$work/manifest.flat" || fail "the common controls' key token is missing"
grep -Eq '<dpiAwareness [^>]*>PerMonitorV2(,|<)' "$work/manifest.flat" ||
    fail "the manifest does not ask for per-monitor DPI awareness v2 first"
grep -Eq '<dpiAware [^>]*>true/pm<' "$work/manifest.flat" ||
    fail "the manifest has no per-monitor dpiAware for systems before Windows 10"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK: $exe"
