#!/usr/bin/env bash
# Compares what two builds of korvav3 write for every example chart: --render to PNG
# (150 dpi), PDF (its text and its page count), SVG and WMF of every page, and --dump.
# PDF and SVG are compared without their creation dates. Use it to show that a change that
# should not alter any output did not.
#
#   tools/compare-outputs.sh OLD_KORVAV3 NEW_KORVAV3
#
# Exits 0 when every output is the same, 1 otherwise (and names what differs).
set -euo pipefail
cd "$(dirname "$0")/.."
old="$1"
new="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen KORVANE_WININI="$work/win.ini"
# The date order, separator and measure are fixed, so that the outputs do not follow the
# locale of the machine.
printf '[intl]\nidate=0\nsdate=/\niMeasure=1\n' >"$KORVANE_WININI"

strip_dates() { sed -E -e '/CreationDate|ModDate|<dc:date>|<date>/d' "$1"; }

outputs() { # BINARY DIR
  local bin="$1" dir="$2" chart name
  mkdir -p "$dir"
  for chart in examples/*.kv3; do
    name="$(basename "$chart" .kv3)"
    for ext in png svg wmf; do
      "$bin" --render "$dir/$name.$ext" --page all --dpi 150 "$chart" >/dev/null 2>&1 || echo "render $ext failed" >"$dir/$name.$ext.failed"
    done
    "$bin" --render "$dir/$name.pdf" --page all "$chart" >/dev/null 2>&1 || echo failed >"$dir/$name.pdf.failed"
    "$bin" --dump "$chart" >"$dir/$name.json" 2>&1 || true
  done
  for f in "$dir"/*.pdf; do
    [ -e "$f" ] || continue
    pdftotext -layout "$f" "$f.txt"
    pdfinfo "$f" | grep -E '^Pages:' >"$f.pages"
    strip_dates "$f" >"$f.nodate"
    rm "$f"
  done
  for f in "$dir"/*.svg; do
    [ -e "$f" ] || continue
    strip_dates "$f" >"$f.nodate" && rm "$f"
  done
}

outputs "$old" "$work/old"
outputs "$new" "$work/new"
if diff -rq "$work/old" "$work/new"; then
  echo "compare-outputs: every output is the same ($(ls "$work/new" | wc -l) files)"
else
  exit 1
fi
