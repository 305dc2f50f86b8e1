#!/usr/bin/env bash
# Compares two sets of window pictures from scripts/window-pictures.sh pixel by pixel and
# writes a diff image for each pair that differs. Exits 0 only when every picture is in both
# sets and all are identical.  Usage: scripts/compare-pictures.sh BEFORE_DIR AFTER_DIR [DIFF_DIR]
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BEFORE_DIR AFTER_DIR [DIFF_DIR]" >&2
  exit 2
fi
before=$1 after=$2 diffs=${3:-${2%/}-diff}
"$(dirname "$0")/install-deps.sh" imagemagick

# What window-pictures.sh takes; a picture missing from either set is a failure too.
expected=(main-run-log main-chart-compare main-notes main-help run-sheet-page1
          capture-port-missing capture-window port-settings logbook)
names=("${expected[@]}")
for file in "$before"/*.png "$after"/*.png; do
  [ -e "$file" ] || continue
  name=$(basename "$file" .png)
  [[ " ${names[*]} " == *" $name "* ]] || names+=("$name")
done

failed=0
for name in "${names[@]}"; do
  old=$before/$name.png new=$after/$name.png
  if [ ! -f "$old" ] || [ ! -f "$new" ]; then
    [ -f "$old" ] || echo "$name: missing in $before"
    [ -f "$new" ] || echo "$name: missing in $after"
    failed=1
    continue
  fi
  old_size=$(identify -format '%wx%h' "$old") new_size=$(identify -format '%wx%h' "$new")
  if [ "$old_size" != "$new_size" ]; then
    echo "$name: sizes differ ($old_size before, $new_size after)"
    failed=1
    continue
  fi
  mkdir -p "$diffs"
  # compare answers 0 for identical, 1 for different, 2 for an error; the count is on stderr.
  status=0
  count=$(compare -metric AE "$old" "$new" "$diffs/$name.png" 2>&1) || status=$?
  if [ "$status" -gt 1 ]; then
    echo "$name: compare failed: $count"
    failed=1
  elif [ "$status" -eq 0 ] && [ "$count" = 0 ]; then
    echo "$name: same"
    rm -f "$diffs/$name.png"
  else
    echo "$name: $(printf '%.0f' "$count") pixels differ (see $diffs/$name.png)"
    failed=1
  fi
done
rmdir "$diffs" 2>/dev/null || true

if [ "$failed" -eq 0 ]; then
  echo "all ${#names[@]} pictures identical"
else
  echo "pictures differ or are missing"
fi
exit "$failed"
