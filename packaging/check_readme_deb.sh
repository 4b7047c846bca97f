#!/usr/bin/env bash
# The README's command for a Debian package, run where the README says: in
# the tree that scripts/run.sh leaves. Checks that the folder the command
# enters is the one run.sh builds in, makes that tree as run.sh does (in a
# temporary folder), runs the command there and expects the .deb.
# Usage: check_readme_deb.sh <source-dir>. Exits 77 without dpkg-shlibdeps.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/README.md" ]; then
    echo "usage: $0 <source dir>" >&2
    exit 2
fi
source_dir=$(cd "$1" && pwd)
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps not found (dpkg-dev): skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-readme-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The README writes it as `cd <folder> && cpack -G DEB`, possibly over a
# line break.
line=$(tr '\n' ' ' <"$source_dir/README.md" | grep -o '`cd [^`]* && cpack -G DEB`' | head -1 | tr -d '`')
folder=$(sed -n 's/^cd \([^ ]*\) && .*/\1/p' <<<"$line")
run_folder=$(sed -n 's/^cmake --preset [a-z]* -B \([^ ]*\) .*/\1/p' "$source_dir/scripts/run.sh")
echo "README: '$line'; scripts/run.sh builds in '$run_folder'"
[ -n "$line" ] || { echo "FAIL: no 'cd ... && cpack -G DEB' in the README"; exit 1; }
[ "$folder" = "$run_folder" ] || { echo "FAIL: the README enters '$folder', run.sh leaves '$run_folder'"; exit 1; }

# The tree as run.sh configures it, then the README's line in its place.
configure=$(grep '^cmake --preset ' "$source_dir/scripts/run.sh" | sed 's/ >\/dev\/null$//')
read -r -a configure_words <<<"$configure"
(cd "$source_dir" && "${configure_words[@]/#$run_folder/$work/$run_folder}" >"$work/configure.log") ||
    { cat "$work/configure.log"; echo "FAIL: run.sh's configuration failed"; exit 1; }
(cd "$work" && CMAKE_BUILD_PARALLEL_LEVEL=2 bash -c "$line" >"$work/cpack.log" 2>&1) ||
    { tail -30 "$work/cpack.log"; echo "FAIL: '$line' failed"; exit 1; }
debs=$(cd "$work/$run_folder" && ls kelmora_*.deb 2>/dev/null || true)
[ -n "$debs" ] || { tail -30 "$work/cpack.log"; echo "FAIL: '$line' made no kelmora_*.deb"; exit 1; }
echo "OK: '$line' made $debs"
