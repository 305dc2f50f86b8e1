#!/usr/bin/env bash
# Checks what a build installs: `cmake --install` into a temporary DESTDIR, the four programs
# answer --version there, quillon-logbook lists the installed samples, the desktop entry, the
# AppStream metadata and the man pages validate; then the Debian package of the same build holds the same files with its dependencies.
#   scripts/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR=$stage cmake --install "$build" >/dev/null
root=$stage$prefix
echo "installed into DESTDIR=$stage under $prefix:"
(cd "$root" && find . -type f | sort | sed 's/^\./  /')

for program in quillon quillon-convert quillon-logbook quillon-scanner-sim; do
  env -u DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --version
done
# The samples beside the README are two run logs of the red coupe: headings and a row each.
rows=$("$root/bin/quillon-logbook" --filter "RED 87 coupe" "$root/share/doc/torvane-quillon" | wc -l)
[ "$rows" -eq 3 ] || { echo "quillon-logbook listed $rows lines of the samples, not 3"; exit 1; }
echo "quillon-logbook lists the installed samples"
# The module with the chart, logbook and run sheet, which the program loads on first use.
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
module="$root/$libdir/torvane-quillon/quillon-parts.so"
[ -f "$module" ] || { echo "$module missing"; exit 1; }
if ldd "$module" | grep -q 'not found'; then
  ldd "$module"
  exit 1
fi
echo "module $(basename "$module") installed with every library it needs"
desktop-file-validate "$root/share/applications/com.torvane.quillon.desktop"
appstreamcli validate --no-net "$root/share/metainfo/com.torvane.quillon.metainfo.xml"
for page in "$root"/share/man/man1/*.1; do
  # man -l prints groff's warnings on standard error; any at all fails the check.
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: $warnings"
    exit 1
  fi
  echo "man page $(basename "$page") renders without warnings"
done
for size in 16 32 48 256; do
  file "$root/share/icons/hicolor/${size}x${size}/apps/com.torvane.quillon.png" |
    grep -q "PNG image data, $size x $size" || { echo "icon ${size}x${size} missing"; exit 1; }
done

deb=$(scripts/package.sh "$build" | tail -n 1)
echo "package $deb:"
dpkg-deb -f "$deb" Package Version Architecture Section Depends | sed 's/^/  /'
[ "$(basename "$deb")" = "torvane-quillon_$("$root/bin/quillon-convert" --version | cut -d' ' -f2)_$(dpkg --print-architecture).deb" ]
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "no Qt dependency computed"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libqt6charts6' || { echo "no dependency of the module computed"; exit 1; }
expected=(./usr/bin/quillon ./usr/bin/quillon-convert ./usr/bin/quillon-logbook
  ./usr/bin/quillon-scanner-sim ./usr/share/man/man1/quillon-logbook.1
  ./usr/share/applications/com.torvane.quillon.desktop
  ./usr/share/metainfo/com.torvane.quillon.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/com.torvane.quillon.svg
  ./usr/share/man/man1/quillon.1 ./usr/share/doc/torvane-quillon/README.md)
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
grep -q '^\./usr/lib/.*torvane-quillon/quillon-parts\.so$' <<<"$listing" ||
  { echo "$deb lacks the module quillon-parts.so"; exit 1; }
for path in "${expected[@]}"; do
  grep -qx "$path" <<<"$listing" || { echo "$deb lacks $path"; exit 1; }
done
echo "install and package checks passed"
