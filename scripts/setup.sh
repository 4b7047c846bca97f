#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs, by what it is for, and
# says what it installs: apt-get as root, through sudo otherwise; without
# either it names the packages to install and stops. The other scripts call
# it with the purposes they need; run it directly to prepare a machine:
#
#   bash scripts/setup.sh --run        building and starting the Linux program
#                         --test       the Linux build's tests
#                         --packaging  the package checks (.deb, metadata,
#                                      hardening, reproducibility)
#                         --windows    the Windows programs, cross-built,
#                                      tested under Wine (64 and 32-bit)
#                         --fuzz       the libFuzzer targets
#                         --bench      the benchmarks
#                         --web        the page: built by Debian's emcc,
#                                      tested in headless Chromium
#                         --all        all of them
#                         --also PKG   one more package (a tool's own need)
#                         --list       print the packages, install nothing;
#                                      alone: every purpose with its own
set -euo pipefail

# Building and starting the Linux program; Qt's own Russian texts; Qt's
# Wayland platform, which the program starts on in a Wayland session.
run_packages=(cmake g++ make qt6-base-dev qt6-translations-l10n qt6-wayland)
# GoogleTest; the fuzz input reader that the corpus replays use; a font for
# the window tests; a private X server with a window manager and the tools
# that drive it; a headless Wayland compositor; the formatting check.
test_packages=(libgtest-dev libclang-rt-14-dev fonts-dejavu-core xvfb openbox x11-utils xdotool
    weston clang-format-14)
# The .deb (file and dpkg-shlibdeps for CPack), lintian, the desktop entry's
# and the metadata's validators, hardening-check (devscripts), the
# comparison of two builds (git to clone, diffoscope to show a difference).
packaging_packages=(dpkg-dev file lintian desktop-file-utils appstream devscripts git
    diffoscope-minimal)
# Cross compilers (64 and 32-bit), GoogleTest's sources, Wine for both on a
# private X server driven by xdotool, the installer builder, the resource
# reader, and the locales tool that builds the Russian locale the installer's
# check runs in.
windows_packages=(cmake make g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix googletest
    wine64 wine32:i386 fonts-wine xvfb x11-utils xdotool nsis icoutils locales)
fuzz_packages=(cmake make clang libclang-rt-14-dev)
# Google Benchmark; the start-up benchmark's private X server.
bench_packages=(libbenchmark-dev xvfb)
# The page: Debian's Emscripten (which brings the python3, node and
# node-acorn it runs with), the headless browser and its WebDriver.
web_packages=(cmake make emscripten python3 chromium chromium-driver)

usage() {
    echo "usage: $0 [--run] [--test] [--packaging] [--windows] [--fuzz] [--bench] [--web] [--all] [--also PKG]... [--list]" >&2
    exit 2
}

purposes=()
extra=()
list=0
while [ $# -gt 0 ]; do
    case "$1" in
    --run | --test | --packaging | --windows | --fuzz | --bench | --web) purposes+=("${1#--}") ;;
    --all) purposes+=(run test packaging windows fuzz bench web) ;;
    --also)
        [ $# -ge 2 ] && [ -n "$2" ] || usage
        extra+=("$2")
        shift
        ;;
    --list) list=1 ;;
    *) usage ;;
    esac
    shift
done
# --list alone: each purpose on a line, with the packages it installs.
if [ ${#purposes[@]} -eq 0 ] && [ ${#extra[@]} -eq 0 ] && [ "$list" -eq 1 ]; then
    for purpose in run test packaging windows fuzz bench; do
        echo "--$purpose: $(bash "$0" --list "--$purpose" | tr '\n' ' ' | sed 's/ $//')"
    done
    exit 0
fi
[ ${#purposes[@]} -gt 0 ] || [ ${#extra[@]} -gt 0 ] || usage

# The tests, the package checks and the benchmarks build the Linux program.
wanted=()
for purpose in "${purposes[@]}"; do
    case "$purpose" in
    test | packaging | bench) wanted+=("${run_packages[@]}") ;;
    esac
    declare -n list_of="${purpose}_packages"
    wanted+=("${list_of[@]}")
    unset -n list_of
done
wanted+=("${extra[@]}")
# Each package once, in the order first named.
packages=()
for pkg in "${wanted[@]}"; do
    [[ " ${packages[*]} " == *" $pkg "* ]] || packages+=("$pkg")
done
what=$(IFS=,; echo "${purposes[*]:-extra}" | sed 's/,/, /g')

if [ "$list" -eq 1 ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "setup ($what): all ${#packages[@]} packages installed"
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Missing Debian packages ($what): ${missing[*]}" >&2
        echo "Not root and no sudo: as root, run" >&2
        [[ " ${missing[*]}" == *":i386"* ]] && echo "    dpkg --add-architecture i386 && apt-get update" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
# Wine's 32-bit half comes from the i386 architecture.
if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "setup ($what): adding the i386 architecture for ${missing[*]}"
    "${as_root[@]}" dpkg --add-architecture i386
fi
echo "setup ($what): installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
