#!/usr/bin/env bash
# Builds the release packages of this tree, as a release is built, into one
# folder per build: release/ holds the Linux program and its .deb, windows/
# (and any other Windows preset's folder) kelmora.exe, its zip and its
# installer. The programs are the build's own (with their symbols; the
# packages hold them stripped). Builds from scratch in <out>/build-<preset>,
# without the tests. <out>/toolchain.txt names the commit and the Debian
# packages, with their versions, that made the bytes: a rebuild with the same
# versions gives the same files.
#
# usage: bash scripts/release.sh [out-dir]       (default build/packages)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -le 1 ] || { echo "usage: $0 [out-dir]" >&2; exit 2; }
out=${1:-build/packages}
mkdir -p "$out"
out=$(cd "$out" && pwd)

bash scripts/setup.sh --packaging --windows --web
# As dpkg-buildpackage does: the archives record the files' modes.
umask 022

# The Windows presets are every preset whose name starts with "windows".
mapfile -t windows_presets < <(cmake --list-presets | sed -n 's/^ *"\(windows[^"]*\)".*/\1/p')

build_packages() {
    local preset=$1 program=$2 build="$out/build-$1" dest="$out/$1"
    echo "=== release: $preset"
    rm -rf "$build" "$dest"
    cmake --preset "$preset" -B "$build" -DBUILD_TESTING=OFF -DKELMORA_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" >/dev/null
    (cd "$build" && cpack -B "$build/packages" >"$build/cpack.log") ||
        { cat "$build/cpack.log"; return 1; }
    mkdir -p "$dest"
    cp "$build/app/$program" "$dest/"
    find "$build/packages" -maxdepth 1 -type f -exec cp {} "$dest/" \;
    (cd "$dest" && sha256sum -- *)
}

{
    echo "commit $(git rev-parse HEAD 2>/dev/null || echo unknown)"
    dpkg-query -W -f='${Package} ${Version}\n' cmake libarchive13 gcc-12 g++-12 binutils libc6-dev \
        libstdc++-12-dev qt6-base-dev qt6-base-dev-tools dpkg-dev gzip file \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
        g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev nsis \
        emscripten binaryen clang-14 llvm-14 lld-14 nodejs python3 2>/dev/null || true
} >"$out/toolchain.txt"

build_packages release kelmora
for preset in "${windows_presets[@]}"; do
    build_packages "$preset" kelmora.exe
done

# The page: its zip, which the build makes itself (no CPack for a page).
echo "=== release: web"
rm -rf "$out/build-web" "$out/web"
cmake --preset web -B "$out/build-web" -DBUILD_TESTING=OFF -DKELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$out/build-web" --target kelmora_web_zip -j "$(nproc)" >/dev/null
mkdir -p "$out/web"
cp "$out"/build-web/kelmora-*-web.zip "$out/web/"
(cd "$out/web" && sha256sum -- *)
