#!/usr/bin/env bash
# Builds the calculator as a web page into build-web/site/ (index.html, the
# module abacor.js and abacor.wasm, the manifest, the icons and the service
# worker), to be served as static files:
#
#   tools/build-web.sh [NATIVE_BUILD_DIR]     (default: build)
#   python3 -m http.server -d build-web/site
#
# The ROM image and the face come from a native build, which this script
# configures if needed and brings up to date; the page is then built with
# Debian's emscripten in build-web/ (and abacor-run.js, the runner for
# node, beside it for the tests).
set -euo pipefail
cd "$(dirname "$0")/.."

native=${1:-build}
web=build-web

if [[ -f "$native/CMakeCache.txt" ]]; then
  cmake -S . -B "$native" > /dev/null
else
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
cmake --build "$native" -j2 --target abacor_resource_sources

launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
emcmake cmake -S . -B "$web" -DCMAKE_BUILD_TYPE=Release -DABACOR_GENERATED_DIR="$(realpath "$native")/generated" \
  "${launcher[@]}" > /dev/null
cmake --build "$web" -j2
