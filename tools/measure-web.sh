#!/usr/bin/env bash
# Measures what the page costs, in Debian's chromium from a local server: the
# size of the module gzipped, the time from the start of loading to the
# first painted frame, the CPU of the tab while the calculator waits for a
# key, and the machine time of an IRR solve on the page against abacor-run's.
# Not a test: the figures depend on the machine.
#
#   tools/measure-web.sh [NATIVE_BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

native=${1:-build}
tools/build-web.sh "$native"
cmake --build "$native" --target abacor_web_client abacor-run

NODE_PATH=$(realpath "$native")/tests/platform/web/client/node_modules \
ABACOR_SITE=build-web/site ABACOR_RUN="$native/abacor-run" ABACOR_CHROMIUM=$(command -v chromium) \
ABACOR_LAYOUT=resources/faceplate.layout \
  node tools/measure-web.js
