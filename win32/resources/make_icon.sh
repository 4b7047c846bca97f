#!/bin/sh
# Makes kelmora.ico from the project's SVG icon, one image per size that
# Windows asks for (16 to 256 px), the 256 px one stored as PNG as Windows
# expects. The .ico is committed, so this is needed only after the SVG
# changes; rsvg-convert is in Debian's librsvg2-bin, icotool in icoutils.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../../packaging/icons/hicolor/scalable/apps/kelmora.svg
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-icon.XXXXXX")
trap 'rm -rf "$work"' EXIT

set --
for size in 16 24 32 48 64 128; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
    set -- "$@" "$work/$size.png"
done
rsvg-convert -w 256 -h 256 "$svg" -o "$work/256.png"
icotool --create --output="$here/kelmora.ico" "$@" --raw="$work/256.png"
icotool --list "$here/kelmora.ico"
