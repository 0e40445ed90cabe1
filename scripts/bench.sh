#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench) and runs every one of them. Arguments are passed to each
# benchmark program (for example --benchmark_filter=Blur). Each case reports the median of
# BENCH_REPETITIONS runs (default 5) and fails when its output checksum changed.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKINEMORA_SANITIZER= -DKINEMORA_BENCHMARKS=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target Benchmarks

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for program in build-bench/benchmarks/bin/*; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" --benchmark_repetitions="${BENCH_REPETITIONS:-5}" --benchmark_report_aggregates_only=true "$@" \
        || status=1
done
exit $status
