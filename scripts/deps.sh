# Installs the Debian packages Kelmora needs to build and test when any is
# missing: apt-get as root, through sudo otherwise. Sourced by the scripts.

# file: CPack's Debian generator; xvfb, openbox, x11-utils, xdotool: the tests
# on a private desktop with a window manager; qt6-translations-l10n: Qt's
# Russian texts; appstream, lintian: the checks on the metadata and package;
# clang-format-14: the formatting check; libclang-rt-14-dev: the fuzz input
# reader that the corpus replays use.
kelmora_packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
    desktop-file-utils dpkg-dev file xvfb openbox x11-utils xdotool qt6-translations-l10n
    appstream lintian clang-format-14 libclang-rt-14-dev)
# The Windows program: cross compiler, GoogleTest sources, Wine on a private X server.
kelmora_packages+=(g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine)
# Its packages and their checks: the installer builder, the resource reader,
# and the locale sources from which the installer check builds ru_RU.UTF-8
# to run it in Russian.
kelmora_packages+=(nsis icoutils locales)

kelmora_ensure_packages() {
    local missing=()
    local pkg
    for pkg in "${kelmora_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing Debian packages: ${missing[*]}" >&2
            echo "Not root and no sudo: as root, run" >&2
            echo "    apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
