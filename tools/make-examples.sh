#!/usr/bin/env bash
# Writes examples/ again from the builders in tests/examples_builder.h and the program's own
# DEFAULT.KTP, then checks that they read back. Run after a change of the chart or template
# format or of the examples themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake --build "$build" --target korvane_tests
KORVANE_WRITE_EXAMPLES=1 "$build/tests/korvane_tests" --gtest_filter='Examples.*'
"$build/tests/korvane_tests" --gtest_filter='Examples.*'
