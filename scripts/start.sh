#!/usr/bin/env bash
# Sets up, builds and starts Korvane, with the chart named on the command line or an example.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
chart="${1:-examples/project-plan.kv3}"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "korvav3: no display is available (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "Start it from a desktop session, or use the command-line options (korvav3 --help)." >&2
  exit 1
fi
if [ -f "$chart" ]; then exec build/bin/korvav3 "$chart"; else exec build/bin/korvav3; fi
