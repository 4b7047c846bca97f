#!/bin/sh
# Renders the PNG icons from the SVG. The PNGs are committed, so this is
# needed only after the SVG changes; rsvg-convert is in Debian's librsvg2-bin.
set -eu
cd "$(dirname "$0")/hicolor"
for size in 48 128; do
    rsvg-convert -w "$size" -h "$size" scalable/apps/kelmora.svg -o "${size}x${size}/apps/kelmora.png"
done
