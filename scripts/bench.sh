#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench) and runs every one of them. Arguments are passed to each
# benchmark program (for example --benchmark_filter=Blur). Each case reports the median of
# BENCH_REPETITIONS runs (default 5) and fails when its output checksum changed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# KINEMORA_JOBS overrides the number of parallel build jobs (default: every processor).
jobs=${KINEMORA_JOBS:-$(nproc)}
# ccache shares results between checkouts (paths below the root are relative in the objects) and caches
# files built with precompiled headers. The presets set the same.
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# The bench preset of CMakePresets.json (build-bench).
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for program in build-bench/benchmarks/bin/*; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true "$@" \
        || status=1
done
exit $status
