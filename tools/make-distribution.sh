#!/usr/bin/env bash
# Makes a distribution for the installer from a build: two "disks" as directories.
#
#   tools/make-distribution.sh OUT [BUILD]
#
# OUT/korvane-install and OUT/korva.inf start it (OUT/korvane-install, or install OUT);
# OUT holds the program and its icon (disk 1), OUT/disk2 the manual and the example charts,
# OUT/disk2/images the manual's pictures.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:?usage: make-distribution.sh OUT [BUILD]}"
build="${2:-$here/build}"
[ -x "$build/bin/korvav3" ] && [ -x "$build/bin/korvane-install" ] ||
  { echo "make-distribution: build $build first (scripts/setup.sh)" >&2; exit 2; }

mkdir -p "$out/disk2/images"
cp "$build/bin/korvav3" "$build/bin/korvane-install" "$out/"
cp "$here/resources/icons/korva.svg" "$out/"
find "$here/docs/manual" -maxdepth 1 -type f -exec cp {} "$out/disk2/" \;
cp "$here/docs/manual/images/"*.png "$out/disk2/images/"
cp "$here/examples/"*.kv3 "$here/examples/DEFAULT.KTP" "$out/disk2/"
cp "$here/install/korva.inf" "$out/korva.inf"
# One line for each kind of file in the manual: a name that finds nothing would ask for a disk.
for ext in $(find "$here/docs/manual" -maxdepth 1 -type f -name '*.*' | sed 's/.*\.//' | sort -u); do
  echo "2:?*.$ext" >> "$out/korva.inf"
done
echo "make-distribution: $out (start $out/korvane-install)"
