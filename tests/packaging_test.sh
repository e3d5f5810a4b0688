#!/usr/bin/env bash
# Installs the build into a temporary prefix and makes the Debian package from it; both must
# hold the program, the installer, the manual, the examples, the icon, the desktop entry and
# the MIME types, and the desktop entry must validate where desktop-file-validate is there.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

files=(
  bin/korvav3 lib/korvane/install share/korvane/help/index.html
  share/korvane/help/images/main-window.png
  share/korvane/examples/project-plan.kv3 share/korvane/examples/DEFAULT.KTP
  share/icons/hicolor/scalable/apps/korvane.svg share/applications/korvane.desktop
  share/mime/packages/korvane.xml
)

cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in "${files[@]}"; do
  [ -e "$tmp/prefix/$f" ] || { echo "cmake --install left out $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/prefix/share/applications/korvane.desktop"
fi

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null)
deb=("$tmp"/deb/*.deb)
[ -f "${deb[0]}" ] || { echo "cpack made no package"; exit 1; }
listing="$(dpkg-deb -c "${deb[0]}")"
for f in "${files[@]}"; do
  grep -q " \./usr/$f\$" <<<"$listing" || { echo "the package leaves out /usr/$f"; exit 1; }
done
dpkg-deb -f "${deb[0]}" Package Depends
echo "packaging: ${#files[@]} files installed and packaged"
