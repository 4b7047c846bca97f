#!/usr/bin/env bash
# The version is written once: the root CMakeLists.txt holds the number and
# the label, and every other spelling is made from them. Fails when another
# source file of the tree spells the current version by hand, in any of its
# forms, or when either change log's newest entry is not this version.
# Usage: check_version.sh <source-dir> <debian> <text> <file> <quad> <commas>,
# the spellings as cmake/Version.cmake makes them (for 2.1.0 and Beta:
# 2.1~beta, "2.1 Beta", 2.1-beta, 2.1.0.0, 2,1,0,0).
set -euo pipefail

if [ $# -ne 6 ] || [ ! -f "$1/CMakeLists.txt" ]; then
    echo "usage: $0 <source dir> <debian> <text> <file> <quad> <commas>" >&2
    exit 2
fi
source_dir=$(cd "$1" && pwd)
debian=$2
shift

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The tree's text files: those git knows when it is a clone, else every file
# outside the build folders.
cd "$source_dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard >"${TMPDIR:-/tmp}/kelmora-files.$$"
else
    find . -path ./build -prune -o -path ./.git -prune -o -type f -print0 >"${TMPDIR:-/tmp}/kelmora-files.$$"
fi
trap 'rm -f "${TMPDIR:-/tmp}/kelmora-files.$$"' EXIT

echo "--- spellings of the version outside the root CMakeLists.txt and the change log"
for spelling in "$@"; do
    found=$(xargs -0 grep -I -l -F -- "$spelling" <"${TMPDIR:-/tmp}/kelmora-files.$$" 2>/dev/null |
        sed 's|^\./||' | grep -v -x -e CMakeLists.txt -e packaging/changelog -e packaging/changes.ru || true)
    if [ -n "$found" ]; then
        fail "'$spelling' is written in: $(echo "$found" | tr '\n' ' ')"
    else
        echo "'$spelling': nowhere else"
    fi
done

echo "--- the change logs"
top=$(sed -n '1s/^kelmora (\([^)]*\)) .*/\1/p' packaging/changelog)
echo "newest entry: $top"
[ "$top" = "$debian" ] || fail "the change log's newest entry is '$top', the version is '$debian': add an entry"
top=$(sed -n '1s/^kelmora (\([^)]*\))$/\1/p' packaging/changes.ru)
echo "newest entry in Russian: $top"
[ "$top" = "$debian" ] || fail "packaging/changes.ru's newest entry is '$top', the version is '$debian': add an entry"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "OK: the version $debian is written once"
