#!/usr/bin/env bash
# Measures how fast the emulator runs compiled C, before and after a change,
# in one run: the same abacor-run command on the same ROM images, built from
# an earlier commit and from the working tree (both Release). Prints states
# per second of host CPU time and the multiple of real time (8,000,000
# states a second) for the differential programs at -O2 and a tight branch
# loop, each with the timers as the chip reset leaves them and with every
# timer module stopped. Each build must also end every run with the same
# registers and machine time. Not a test: the figures depend on the machine
# and its load; the best of the repeats is taken.
#
#   tools/measure-speed.sh [BEFORE_COMMIT] [REPEATS]   (default: 7e912ff 5)
#
# The builds go to $ABACOR_SPEED_DIR (default /tmp/abacor-speed); the earlier
# commit is checked out there as a git worktree.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
before=${1:-7e912ff}
repeats=${2:-5}
work=${ABACOR_SPEED_DIR:-/tmp/abacor-speed}
states=${ABACOR_SPEED_STATES:-800000000}
workloads=(differential_timers differential_stopped branch_timers branch_stopped)

mkdir -p "$work"
if [[ ! -d $work/before-source ]]; then
    git -C "$root" worktree prune
    git -C "$root" worktree add --detach "$work/before-source" "$before" >/dev/null
else
    git -C "$work/before-source" checkout --quiet --detach "$before"
fi
configure() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DABACOR_BUILD_TESTS=OFF "${@:3}" >/dev/null
}
configure "$work/before-source" "$work/before"
configure "$root" "$work/after" -DABACOR_BUILD_BENCHMARKS=ON
cmake --build "$work/before" -j2 --target abacor-run >/dev/null
cmake --build "$work/after" -j2 --target abacor-run speed_roms >/dev/null

# Host CPU seconds (user + system) of one run.
cpu_seconds() {
    local TIMEFORMAT='%U %S' times
    times=$({ time "$@" >/dev/null; } 2>&1)
    awk '{ print $1 + $2 }' <<<"$times"
}

# Best of the repeats, the two builds taking turns; the start-up (a run of
# 0 states) is taken off.
declare -A best
for build in before after; do
    startup=999
    for ((i = 0; i < repeats; i++)); do
        t=$(cpu_seconds "$work/$build/abacor-run" --states 0)
        startup=$(awk -v a="$startup" -v b="$t" 'BEGIN { print (b < a ? b : a) }')
    done
    best[$build,startup]=$startup
done
for workload in "${workloads[@]}"; do
    rom=$work/after/bench/speed_$workload.rom
    for build in before after; do best[$build,$workload]=999; done
    for ((i = 0; i < repeats; i++)); do
        for build in before after; do
            t=$(cpu_seconds "$work/$build/abacor-run" --rom "$rom" --states "$states")
            best[$build,$workload]=$(awk -v a="${best[$build,$workload]}" -v b="$t" 'BEGIN { print (b < a ? b : a) }')
        done
    done
    if [[ $("$work/before/abacor-run" --rom "$rom" --states "$states" --regs) != \
          $("$work/after/abacor-run" --rom "$rom" --states "$states" --regs) ]]; then
        echo "$workload: the two builds end with different registers or machine time" >&2
        exit 1
    fi
done

echo "$states states a run, best of $repeats; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %14s %8s %14s %8s %8s\n' workload "before st/s" "x real" "after st/s" "x real" speed-up
for workload in "${workloads[@]}"; do
    awk -v w="$workload" -v n="$states" \
        -v tb="${best[before,$workload]}" -v sb="${best[before,startup]}" \
        -v ta="${best[after,$workload]}" -v sa="${best[after,startup]}" 'BEGIN {
            rb = n / (tb - sb); ra = n / (ta - sa)
            printf "%-22s %12.0fM %7.0fx %12.0fM %7.0fx %7.2fx\n", w, rb / 1e6, rb / 8e6, ra / 1e6, ra / 8e6, ra / rb
        }'
done
