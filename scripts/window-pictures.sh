#!/usr/bin/env bash
# Takes a PNG of every window of the program (main window pages, capture window, port settings,
# logbook, run sheet page) under a private Xvfb with throw-away settings, for comparing builds.
# Usage: scripts/window-pictures.sh BINARY OUTDIR   (then scripts/compare-pictures.sh OLD NEW)
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY OUTDIR" >&2
  exit 2
fi
binary=$(realpath "$1")
outdir=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
[ -x "$binary" ] || { echo "$0: $binary is not an executable" >&2; exit 2; }

"$repo/scripts/install-deps.sh" xvfb xdotool x11-utils imagemagick poppler-utils util-linux

# A fixed folder, not a fresh temporary one: its path shows in the logbook's folder box, and
# a different path on every run would differ in every picture of it.
root=/tmp/quillon-window-pictures
exec 8>"$root.lock"
flock -n 8 || { echo "$0: another run holds $root.lock" >&2; exit 1; }
rm -rf "$root"
mkdir -p "$root"/{bin,home,config,data,cache,state,runtime,runs,out,shots}
chmod 700 "$root/runtime"

pictures=(main-run-log main-chart-compare main-notes main-help run-sheet-page1
          capture-port-missing capture-window port-settings logbook logbook-predict)
mkdir -p "$outdir"
for name in "${pictures[@]}"; do rm -f "$outdir/$name.png"; done

app_pid='' xvfb_pid=''
finish() {
  local status=$?
  local pid
  for pid in $app_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "$status" -ne 0 ] && [ -s "$root/app.log" ]; then
    echo "--- program output:" >&2
    tail -n 20 "$root/app.log" >&2
  fi
  rm -rf "$root"
  exit "$status"
}
trap finish EXIT

fail() {
  echo "$0: $*" >&2
  exit 1
}

# A copy beside its own folder, so the raw capture log's probe never lands in the build tree.
cp "$binary" "$root/bin/quillon"
# The chart, logbook and run sheet come from the module beside the program, where it has one.
module=$(dirname "$binary")/quillon-parts.so
if [ -f "$module" ]; then cp "$module" "$root/bin/"; fi

# The run, a second run of the same evening for the compare, and a few more for the logbook
# (one of them no run log, so the logbook shows its reason).
cp "$repo/samples/run-log.csv" "$root/runs/"
cp "$repo/tests/data/worked-example.csv" "$repo/tests/data/first-heading-quote.csv" \
   "$repo/tests/data/shifted-notes.csv" "$root/runs/"
awk -F, -v OFS=, '
  /^Date:/ { sub(/19:45:10/, "20:31:42") }
  /^Transmission:/ { sub(/race 2/, "race 3") }
  /^Dial:/ { sub(/13\.10/, "12.90") }
  /^1\/4:,/ { sub(/13\.04/, "12.87") }
  /^1\/4MPH:/ { sub(/104\.8/, "106.9") }
  data && $1 ~ /^-?[0-9]+$/ { $2 = int($2 * 1.05 + 0.5) }
  /^FRAME,/ { data = 1 }
  { print }' "$repo/samples/run-log.csv" >"$root/runs/run-log-race3.csv"
# The weather of both passes, in the two lines before the heading.
weather() {
  sed -z -i "s/\r\n\r\n\r\nFRAME/\r\nWeather:,$2\r\nTrack:,$3\r\nFRAME/" "$1"
}
weather "$root/runs/run-log.csv" "85,,Humidity:,50,,Baro:,29.00,,BaroIs:,station" \
  "Maple Grove,,Elevation:,600,,Lane:,left,,TrackTemp:,110"
weather "$root/runs/run-log-race3.csv" "72,,Humidity:,40,,Baro:,29.30,,BaroIs:,station" \
  "Maple Grove,,Elevation:,600,,Lane:,right,,TrackTemp:,95"
grep -q '^Weather:' "$root/runs/run-log.csv" || fail "the weather lines were not added"

width=1280 height=1024
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -dpi 96 -nolisten tcp \
  3>"$root/display" 2>"$root/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  grep -q '^[0-9][0-9]*$' "$root/display" 2>/dev/null && break
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$root/display" || fail "Xvfb did not start: $(cat "$root/xvfb.log")"
DISPLAY=":$(cat "$root/display")"
export DISPLAY

# --- Helpers -------------------------------------------------------------------------------

# The id of the shown top-level window whose title matches REGEX, waiting up to 20 s.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  fail "no window titled /$1/ appeared"
}

gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "the window titled /$1/ did not close"
}

same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# The pointer waits in the screen's corner, outside every window: no hover, no tool tip.
park() { xdotool mousemove "$((width - 1))" "$((height - 1))"; }

click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  park
}

# Gives a button the focus without pressing it: the press moves the focus, the release lands
# outside the button. A text box keeps no blinking caret then.
focus_button() {
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1
  park
  xdotool mouseup 1
}

# Saves WINDOW as OUTDIR/NAME.png once three shots 0.35 s apart agree (longer than a caret's
# blink, so one that still blinks never settles). NOT_LIKE, when given, is a picture this one
# must differ from: the click that should have changed the page did land.
shot() {
  local id=$1 name=$2 not_like=${3:-} last="$root/shots/last.png" next="$root/shots/next.png"
  local agree=0
  import -window "$id" "$last"
  for _ in $(seq 60); do
    sleep 0.35
    import -window "$id" "$next"
    if same "$last" "$next"; then
      agree=$((agree + 1))
      if [ "$agree" -ge 2 ]; then
        if [ -n "$not_like" ] && same "$next" "$outdir/$not_like.png"; then
          fail "$name looks like $not_like: the click before it did nothing"
        fi
        convert "$next" -strip "$outdir/$name.png"
        echo "$name.png"
        return
      fi
    else
      agree=0
      mv "$next" "$last"
    fi
  done
  fail "$name never settled (something keeps changing in it)"
}

# Types PATH into the file name box of the Qt file dialog titled TITLE and accepts it.
answer_file_dialog() {
  local dialog
  dialog=$(window "^$1\$")
  xdotool windowfocus --sync "$dialog"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 5 "$2"
  xdotool key Return
  gone "^$1\$"
}

# --- The program ---------------------------------------------------------------------------

env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$root/home" \
  XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_CACHE_HOME="$root/cache" \
  XDG_STATE_HOME="$root/state" XDG_RUNTIME_DIR="$root/runtime" \
  DBUS_SESSION_BUS_ADDRESS="unix:path=$root/runtime/no-bus" NO_AT_BRIDGE=1 \
  LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
  "$root/bin/quillon" "$root/runs/run-log.csv" >"$root/app.log" 2>&1 &
app_pid=$!

# Places in the main window, from its layout in twips (15 to a pixel): the page starts at
# (8, 48) and holds the button row; the tabs sit along the top edge.
main=$(window '^Torvane Quillon V[0-9.]* - ')
tab_runlog=(36 20) tab_chart=(101 20) tab_notes=(159 20) tab_help=(214 20)
btn_capture=(84 68) btn_logbook=(500 68) btn_pdf=(720 68) btn_compare=(47 58) btn_clear_all=(508 68)
park

shot "$main" main-run-log

click "$main" "${tab_chart[@]}"
click "$main" "${btn_compare[@]}"
answer_file_dialog 'Input File to Compare\.\.\.' "$root/runs/run-log-race3.csv"
shot "$main" main-chart-compare main-run-log

click "$main" "${tab_notes[@]}"
# The first box takes the focus with the page; its caret would blink in the picture.
focus_button "$main" "${btn_clear_all[@]}"
shot "$main" main-notes main-chart-compare

click "$main" "${tab_help[@]}"
shot "$main" main-help main-notes

# The run sheet of the run with the compared one, as "Save as PDF..." writes it.
click "$main" "${tab_runlog[@]}"
click "$main" "${btn_pdf[@]}"
answer_file_dialog 'Save Run Sheet as PDF\.\.\.' "$root/out/run-sheet.pdf"
for _ in $(seq 100); do
  pdfinfo "$root/out/run-sheet.pdf" >/dev/null 2>&1 && break
  sleep 0.2
done
pdfinfo "$root/out/run-sheet.pdf" >/dev/null 2>&1 || fail "the run sheet PDF was not written"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$root/out/run-sheet.pdf" "$root/shots/run-sheet"
convert "$root/shots/run-sheet.png" -strip "$outdir/run-sheet-page1.png"
echo run-sheet-page1.png

# Capture: with no scanner on Com1 the window first says so. Opening it empties the run.
click "$main" "${btn_capture[@]}"
box=$(window '^Torvane Quillon V[0-9.]*$')
shot "$box" capture-port-missing
xdotool windowfocus --sync "$box"
xdotool key Return
gone '^Torvane Quillon V[0-9.]*$'
capture=$(window '^Capture Log from Scanner$')
# The text box keeps the focus and has no button to hand it to: with the X focus on the root
# window, the window is inactive and draws no caret.
xdotool windowfocus "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
shot "$capture" capture-window

# The tool bar's only button opens the port settings.
click "$capture" 16 31
settings=$(window '^CommPort Properties$')
shot "$settings" port-settings
click "$settings" 332 137  # Cancel
gone '^CommPort Properties$'
click "$capture" 25 8      # the "Close" menu
gone '^Capture Log from Scanner$'

click "$main" "${btn_logbook[@]}"
logbook=$(window '^Logbook$')
shot "$logbook" logbook

# The Predict panel, by its mnemonic; its first box would blink, so a button takes the focus.
xdotool windowfocus --sync "$logbook"
xdotool key alt+p
predict=$(window '^Predict Dial-In$')
focus_button "$predict" 65 181
shot "$predict" logbook-predict
xdotool windowfocus --sync "$predict"
xdotool key Escape
gone '^Predict Dial-In$'

echo "${#pictures[@]} pictures in $outdir"
