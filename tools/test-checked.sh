#!/usr/bin/env bash
# The checked build: everything built with clang under AddressSanitizer (with
# leak detection) and UndefinedBehaviorSanitizer, no recovery, plus the
# libFuzzer targets; then the whole test suite in it, the fuzz targets
# included (label "fuzz", 15 seconds each). Build directory: build-asan.
#
# Built for checking, not for speed: -O1 with line tables only, and a unity
# build (the sources of a target compiled as one), so that the build takes
# minutes less than an optimised one with full debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-O1 -gline-tables-only"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="$flags" -DCMAKE_CXX_FLAGS_DEBUG="$flags" \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DABACOR_FUZZ=ON
cmake --build build-asan -j2

# Every program the tests start inherits these: leaks of system libraries
# are suppressed (see the file), and a queued event or other object used
# after its function returned is caught too.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
export ASAN_OPTIONS="detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir build-asan --output-on-failure -j2
