#!/usr/bin/env bash
# Builds and starts the program. Without a display it runs under a virtual X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh $(cat scripts/build-packages.txt)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target quillon

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/quillon "$@"
fi
echo "No display found: starting the program under Xvfb (a virtual screen nobody sees)."
echo "Stop it with Ctrl+C."
scripts/install-deps.sh xvfb xauth
exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/app/quillon "$@"
