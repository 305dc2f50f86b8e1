#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (run after changing the SVG; the PNGs are
# checked in, so a build needs no SVG renderer). Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/icons"
for size in 16 32 48 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" com.torvane.quillon.svg \
    --output "${size}x${size}/com.torvane.quillon.png"
done
