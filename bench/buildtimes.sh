#!/usr/bin/env bash
# Times what a developer and CI wait for, on the committed state (HEAD):
#   clean clone   a fresh clone's CI run (.ci/run: build and every test), with
#                 the packages installed and the compiler cache as earlier
#                 builds on this machine left it;
#   one change    one source of the core changed in that clone, rebuilt, and
#                 the tests of its folder run again.
# Each is run <runs> times (3 by default); the medians and ranges are printed,
# with the number of build steps of a full build.
#   bench/buildtimes.sh [runs]
set -euo pipefail

runs=${1:-3}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The core source changed, and the test folder whose tests run again.
changed=src/boardtext/lettercase.cpp
label=boardtext

seconds() { date +%s.%N; }
elapsed() { awk -v now="$(seconds)" -v start="$1" 'BEGIN { printf "%.1f", now - start }'; }

summary() {
    local name=$1; shift
    printf '%s\n' "$@" | sort -n | awk -v name="$name" '
        { v[NR] = $1 }
        END {
            median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-12s median %7.1f s   range %7.1f to %7.1f s   (%d runs)\n", name, median, v[1], v[NR], NR
        }'
}

clean=()
change=()
steps=""
for run in $(seq "$runs"); do
    clone="$work/clone$run"
    git clone -q "$here" "$clone"
    start=$(seconds)
    "$clone/.ci/run" > "$work/ci$run.log" 2>&1 || { tail -n 30 "$work/ci$run.log"; exit 1; }
    clean+=("$(elapsed "$start")")
    steps=$(grep -o '^\[[0-9]*/[0-9]*\]' "$work/ci$run.log" | tail -n 1 | tr -d '[]' | cut -d/ -f2)

    echo "// a change for the timing, run $run" >> "$clone/$changed"
    start=$(seconds)
    cmake --build "$clone/build" > "$work/change$run.log" 2>&1
    (cd "$clone/build" && ctest -L "$label" -j "$(nproc)" >> "$work/change$run.log" 2>&1)
    change+=("$(elapsed "$start")")
    rm -rf "$clone"
done

echo "build steps of a full build: $steps"
summary "clean clone" "${clean[@]}"
summary "one change" "${change[@]}"
