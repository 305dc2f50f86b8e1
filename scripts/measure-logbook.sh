#!/usr/bin/env bash
# Times the logbook window from outside, as a racer's machine sees it: the program starts under a
# private Xvfb with its logbook folder set to FOLDER, the Logbook… button is clicked, and the
# window scans at once. Prints, per start, the ms from the click until the screen stops drawing
# (the busy bar draws until the scan ends; the last 700 ms of quiet are not counted) and the process's peak memory (VmHWM), then medians.
# Usage: scripts/measure-logbook.sh BINARY FOLDER [STARTS]
# The benchmark quillon_logbook_bench leaves a folder of 10,000 run logs in
# /tmp/quillon-logbook-bench-10000-weather. Needs the timer of /work/shared/measure (built there).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 BINARY FOLDER [STARTS]" >&2
  exit 2
fi
binary=$(realpath "$1")
folder=$(realpath "$2")
starts=${3:-5}
out=${MEASURE_OUT:-/tmp/quillon-measure}
xwait=$out/xwait
[ -x "$xwait" ] || { echo "$0: build $xwait first (/work/shared/measure/outside.sh does)" >&2; exit 2; }
version=$("$binary" --version | awk '{print $2}')

root=$(mktemp -d)
Xvfb :157 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
sleep 1
export DISPLAY=:157 XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
mkdir -p "$XDG_CONFIG_HOME"
# FROM=scan: the logbook opens on an empty folder; then FOLDER is typed into the folder box and
# the time runs from Enter (Scan) alone. Otherwise from the click that opens the logbook.
mkdir -p "$root/empty"
start_folder=$folder
[ "${FROM:-open}" = scan ] && start_folder=$root/empty

times=() peaks=()
for _ in $(seq "$starts"); do
  # Afresh for each start: a scan stores its folder, and the next start would read it at once.
  printf '[Logbook]\nFolder=%s\n' "$start_folder" >"$XDG_CONFIG_HOME/Torvane Quillon V$version.conf"
  "$binary" >/dev/null 2>&1 &
  pid=$!
  win=$(xdotool search --sync --onlyvisible --pid $pid | head -n 1)
  sleep 1.5  # the later parts load after the first frame
  # The Logbook… button stands at the top of the Run Log page.
  if [ "${FROM:-open}" = scan ]; then
    xdotool mousemove --window "$win" 500 68 click 1
    logbook=$(xdotool search --sync --onlyvisible --name Logbook | head -n 1)
    sleep 1
    xdotool windowfocus --sync "$logbook"
    xdotool key alt+f ctrl+a
    xdotool type --delay 2 "$folder"
    # To the Scan button, so that no text cursor blinks while the time runs.
    xdotool key Tab Tab
    xdotool mousemove 1599 999  # no row under the pointer to light up or tip
    sleep 0.7
    result=$("$xwait" watch "$logbook" --settle 700 --timeout 30000 -- \
               xdotool key space 2>/dev/null || true)
  else
    result=$("$xwait" newwin --settle 700 --timeout 30000 -- \
               xdotool mousemove --window "$win" 500 68 click 1 2>/dev/null || true)
  fi
  ms=$(sed -n 's/.*last_damage_ms=\([0-9.]*\).*/\1/p' <<<"$result")
  hwm=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
  shown=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | wc -l)
  echo "start: ${ms:-?} ms to settled, peak ${hwm} kB, windows shown: $shown"
  times+=("${ms:-0}") peaks+=("$hwm")
  # SHOT=file.png keeps a picture of the screen as it settled, to see that the rows are there.
  [ -n "${SHOT:-}" ] && import -window root "$SHOT"
  kill $pid
  wait $pid 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median: $(median "${times[@]}") ms, peak $(median "${peaks[@]}" | awk "{printf \"%.1f\", \$1 / 1024}") MB"
