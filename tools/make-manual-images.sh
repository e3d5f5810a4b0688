#!/usr/bin/env bash
# Makes the pictures of the user's manual again, with the program itself on the offscreen
# platform (tests/gui/manual_pictures_test.cpp: the window with examples/project-plan.kv3, the
# toolbox in each mode, each menu, every dialog of the menus and the tools, a drag, a connected
# pair, a task link, the legend, typing), into docs/manual/images/.
# Run after a change the pictures show (the window, the menus, a dialog, the examples), then
# look at them and commit them with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target korvane_gui_tests
out="$PWD/docs/manual/images"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen KORVANE_MANUAL_IMAGES="$out" \
    "$build/tests/korvane_gui_tests" --gtest_filter='ManualPictures.*'
ls "$out"
