#!/usr/bin/env bash
# Measures what the desktop program costs the host, on an X server of its own
# (Xvfb): the time from start to the first painted frame, and the CPU used
# over 10 s while the ROM sleeps waiting for a key and while it runs a busy
# loop. Not a test: the figures depend on the machine.
#
#   tools/measure-panel.sh [BUILD_DIR]      (default: build)
set -euo pipefail

build=${1:-build}
cmake --build "$build" -j2 --target measure_panel
"$build/tests/system/panel/measure_panel"
