#!/usr/bin/env bash
# The flake hunt: every test of a built tree run K times over, with twice as many test processes as
# processors so that the machine is loaded the whole time. A test that fails once in it is a fault to mend
# (in the test or in the program), never one to retry.
#
#   scripts/stress-tests.sh [--repeat K] [--jobs J] [--preset asan|tsan|optimised] [ctest arguments...]
#
# --repeat K   runs of each test (default 3); ctest stops repeating a test at its first failure
# --jobs J     test processes at once (default: twice the processors this process may run on)
# --preset P   the test preset, whose tree test.sh has built (default asan)
# Other arguments go to ctest (-R, -L, -E ...). Prints the failed tests and ends non-zero if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

repeat=3
jobs=$((2 * $(nproc)))
preset=asan
while [ $# -gt 0 ]; do
    case $1 in
        --repeat) repeat=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --preset) preset=$2; shift 2 ;;
        *) break ;;
    esac
done

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan-suppressions.txt}

xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi' EXIT
if [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] && export DISPLAY=":$(head -n 1 "$display_file")"
    rm -f "$display_file"
fi

echo "Each test up to $repeat times, $jobs at once, preset $preset"
start=$(date +%s)
set +e
ctest --preset "$preset" -j "$jobs" --repeat "until-fail:$repeat" "$@"
result=$?
set -e
echo "stress run: $(($(date +%s) - start)) s, each test $repeat times, $jobs processes at once, exit $result"
exit $result
