#!/usr/bin/env bash
# Builds the release packages of the last commit twice, from two clones in
# folders of different names, one after the other, the second in another
# time zone and locale, and checks that every artefact (the Linux program,
# the .deb, each Windows build's kelmora.exe, zip and installer) is the same
# byte for byte. Prints every artefact's SHA-256 from both builds; where two
# differ, diffoscope (Debian's diffoscope-minimal) says how, and its report is
# kept under build/reproducible/. Then the first build's programs must be
# hardened (tests/scripts/check_hardening.sh) and lintian must find nothing
# to say about the .deb's hardening or sections. The folders are removed at
# the end. Uncommitted changes are not part of the check: it builds the
# commit.
#
# usage: bash scripts/check_release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
bash scripts/setup.sh --packaging --windows

repo=$PWD
commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: uncommitted changes are not checked; building $commit"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-repro.XXXXXX")
trap 'rm -rf "$work"' EXIT
reports=$repo/build/reproducible
rm -rf "$reports"

# build <folder> <env...>: a clone of the commit in <folder>, its packages in
# <folder>/out, built with the given environment.
build() {
    local dir=$1
    shift
    git clone --quiet --no-checkout "$repo" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
    env "$@" bash "$dir/scripts/release.sh" "$dir/out" >"$dir.log" 2>&1 ||
        { cat "$dir.log"; echo "FAIL: the build in $dir failed"; return 1; }
}

start=$SECONDS
echo "=== reproducible: building $commit twice"
build "$work/a" TZ=UTC LC_ALL=C.UTF-8
# Another folder name of another length, another time zone and locale, and
# a later time: the first build took a while.
build "$work/second-clone-of-kelmora" TZ=Asia/Vladivostok LC_ALL=C LANG=C
one=$work/a/out
two=$work/second-clone-of-kelmora/out

# The artefacts are the files of the per-build folders (release/, windows/, ...).
list() { (cd "$1" && find . -mindepth 2 -maxdepth 2 -type f ! -path './build-*' | sort); }
failures=0
if ! diff <(list "$one") <(list "$two") >"$work/lists.diff"; then
    cat "$work/lists.diff"
    echo "FAIL: the two builds made different files"
    failures=$((failures + 1))
fi
while IFS= read -r file; do
    file=${file#./}
    sum_one=$(sha256sum "$one/$file" | cut -d' ' -f1)
    if [ -f "$two/$file" ]; then
        sum_two=$(sha256sum "$two/$file" | cut -d' ' -f1)
    else
        sum_two=missing
    fi
    if [ "$sum_one" = "$sum_two" ]; then
        echo "same      $sum_one  $file"
    else
        echo "DIFFERENT $sum_one  $file"
        echo "          $sum_two  (second build)"
        failures=$((failures + 1))
        if [ "$sum_two" != missing ] && command -v diffoscope >/dev/null; then
            mkdir -p "$reports/$(dirname "$file")"
            report=$reports/$file.diffoscope.txt
            timeout 300 diffoscope --no-progress --text "$report" "$one/$file" "$two/$file" >/dev/null 2>&1 || true
            head -n 40 "$report"
            echo "          (diffoscope's report: ${report#"$repo"/})"
        fi
    fi
done < <(list "$one")
[ -n "$(list "$one")" ] || { echo "FAIL: no artefacts"; failures=$((failures + 1)); }

echo "reproducible: two builds in $((SECONDS - start)) s"

echo "=== release: hardening"
# cache_value <build> <variable>: a tool's path from a build's CMake cache.
cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
for program in "$one"/*/kelmora "$one"/*/kelmora.exe; do
    [ -f "$program" ] || continue
    build_dir=$one/build-$(basename "$(dirname "$program")")
    if ! OBJDUMP=$(cache_value "$build_dir" CMAKE_OBJDUMP) NM=$(cache_value "$build_dir" CMAKE_NM) \
        bash tests/scripts/check_hardening.sh "$program"; then
        failures=$((failures + 1))
    fi
done

echo "=== release: lintian"
for deb in "$one"/*/*.deb; do
    [ -f "$deb" ] || continue
    lintian --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
    grep -v 'running with root privileges' "$work/lintian.log" || true
    if grep -Eq '^E: |hardening-|binary-has-unneeded-section' "$work/lintian.log"; then
        echo "FAIL: lintian reports errors, or on the hardening or sections of $(basename "$deb")"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "FAIL: $failures check(s) of the release packages of $commit failed"
    exit 1
fi
echo "OK: every artefact of $commit is the same in both builds, hardened, lintian-clean"
