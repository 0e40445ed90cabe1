#!/usr/bin/env bash
# The cold cost of CI: a fresh clone of a commit, built and tested by `CI=true ./test.sh` with ccache off,
# pinned to N processors with N jobs, as on a CI machine with N cores and nothing cached. Prints each leg's
# CPU and wall time (the lines test.sh ends with) and where each build's compile time went, by target.
#
#   scripts/ci-cost.sh [--cores N] [--cpus LIST] [--commit REV] [--keep]
#
# --cores N    jobs and processors (default 2: the standard CI machine)
# --cpus LIST  the processors to pin to, as taskset takes them (default 0..N-1)
# --commit REV what to clone (default HEAD; only committed work is measured)
# --keep       keep the clone (its build folders hold the .ninja_log files) instead of removing it; a
#              failed run always keeps it
#
# Read "build S s CPU, W s wall" per leg: CPU is what the leg costs on any machine, wall what it takes on
# N cores. CI has 90 minutes; a cold run on 2 cores should stay well inside 60.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cores=2
cpus=""
commit=HEAD
keep=0
while [ $# -gt 0 ]; do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --cpus) cpus=$2; shift 2 ;;
        --commit) commit=$2; shift 2 ;;
        --keep) keep=1; shift ;;
        *) echo "usage: $0 [--cores N] [--cpus LIST] [--commit REV] [--keep]" >&2; exit 2 ;;
    esac
done
[ -n "$cpus" ] || cpus="0-$((cores - 1))"

work=$(mktemp -d "${TMPDIR:-/tmp}/kinemora-ci-cost.XXXXXX")
# The clone goes at the end unless --keep, or the run failed: then its log and build folders stay to read.
trap 'if [ $keep -eq 0 ]; then rm -rf "$work"; fi' EXIT
revision=$(git -C "$root" rev-parse --short "$commit")
git clone --quiet --no-local "$root" "$work/kinemora"
git -C "$work/kinemora" checkout --quiet "$revision"
echo "Cold CI of $revision on $cores cores (processors $cpus), ccache off, in $work/kinemora"

log=$work/test.log
start=$(date +%s)
set +e
(cd "$work/kinemora" && CI=true CCACHE_DISABLE=1 KINEMORA_JOBS=$cores taskset -c "$cpus" ./test.sh) >"$log" 2>&1
result=$?
set -e
end=$(date +%s)
[ $result -eq 0 ] || keep=1

echo
echo "== Legs"
sed -n '/^== Summary/,$p' "$log" | tail -n +2
echo "whole run: $((end - start)) s wall, exit $result (log: $log)"

# Compile and link seconds per target from each build's .ninja_log (version 5: start, end, mtime, output,
# hash; times in ms). With as many jobs as processors, a job's wall time is close to its CPU time.
echo
echo "== Build time by target (job seconds, the 12 largest of each build)"
for build in build-test build-tsan build-optimised; do
    ninja_log=$work/kinemora/$build/.ninja_log
    [ -f "$ninja_log" ] || continue
    echo "-- $build"
    awk -F'\t' 'NR > 1 {
        output = $4; target = output
        if (match(output, /CMakeFiles\/[^\/]+\.dir\//)) {
            target = substr(output, RSTART + 11, RLENGTH - 16)
        } else {
            n = split(output, parts, "/"); target = parts[n] " (link)"
        }
        seconds[target] += ($2 - $1) / 1000; total += ($2 - $1) / 1000
    } END {
        for (t in seconds) printf "%8.0f s  %s\n", seconds[t], t
        printf "%8.0f s  (all jobs)\n", total
    }' "$ninja_log" | sort -rn | head -n 13
done
[ $keep -eq 1 ] && echo "kept: $work"
exit $result
