#!/bin/sh
# Makes the installer's pictures from the project's SVG icon: header.bmp
# (150 by 57, the strip at the top right of the inner pages) and side.bmp
# (164 by 314, the left of the welcome and finish pages), as 24-bit BMPs,
# which is what NSIS shows. The BMPs are committed, so this is needed only
# after the SVG changes; rsvg-convert is in Debian's librsvg2-bin, convert in
# imagemagick.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
svg=$here/../../icons/hicolor/scalable/apps/kelmora.svg
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmora-pictures.XXXXXX")
trap 'rm -rf "$work"' EXIT

rsvg-convert -w 48 -h 48 "$svg" -o "$work/48.png"
rsvg-convert -w 112 -h 112 "$svg" -o "$work/112.png"
# The header is white like the page's top; the icon sits at its right end.
convert -size 150x57 xc:white "$work/48.png" -geometry +96+4 -composite \
    -type TrueColor -define bmp:format=bmp3 -compress None "BMP3:$here/header.bmp"
# The side picture in the icon's paper colour, the icon in its upper part.
convert -size 164x314 xc:'#f3f0e8' "$work/112.png" -geometry +26+40 -composite \
    -fill '#2f5d7c' -font DejaVu-Sans-Bold -pointsize 22 -gravity north -annotate +0+170 'Kelmora' \
    -type TrueColor -define bmp:format=bmp3 -compress None "BMP3:$here/side.bmp"
file "$here/header.bmp" "$here/side.bmp"
