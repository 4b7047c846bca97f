# Installs the Debian packages Kelmora needs to build and test when any is
# missing: apt-get as root, through sudo otherwise. Sourced by the scripts.

kelmora_packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils dpkg-dev)
# The Windows program: cross compiler, GoogleTest sources, Wine on a private X server.
kelmora_packages+=(g++-mingw-w64-x86-64-posix googletest wine64 fonts-wine xvfb)
# Its packages and their checks: the installer builder, the resource reader, window lookup.
kelmora_packages+=(nsis icoutils xdotool x11-utils)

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
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
