#!/usr/bin/env bash
# The checked build: everything built with clang under AddressSanitizer (with
# leak detection) and UndefinedBehaviorSanitizer, no recovery, plus the
# libFuzzer targets; then the whole test suite in it, the fuzz targets
# included (label "fuzz", 15 seconds each). Build directory: build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DABACOR_FUZZ=ON
cmake --build build-asan -j2
ctest --test-dir build-asan --output-on-failure -j2
