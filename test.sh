#!/usr/bin/env bash
# Installs what is missing, then runs the three legs, each built and tested in a tree of its own:
#   asan       every suite, with the address and undefined-behaviour sanitizers and the main-thread checks,
#              built with clang (it compiles this build in two thirds of GCC's time and checks enum values);
#   tsan       the suites marked for the thread sanitizer, again under it, built with GCC (the release
#              build's compiler: its warnings and errors in nearly every library);
#   optimised  the suites that need no display, in an optimised clang build (what sanitizers and -O1 hide:
#              optimiser-exposed undefined behaviour).
# Every leg runs; one that cannot be built or runs no test fails the script. Each leg ends with a line
# "<leg>: N passed, N failed" and its CPU and wall time; the last line counts all three.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

scripts/install-deps.sh
# The C++ files keep the layout of .clang-format (scripts/check-format.sh --fix rewrites them).
scripts/check-format.sh

# KINEMORA_JOBS overrides the number of parallel build jobs (default: the processors this process may run
# on, so `taskset` limits it too). Twice as many tests run at once: many of them spend their time waiting
# on timers, the event loop or a child process, and the flake hunt runs them that way too.
jobs=${KINEMORA_JOBS:-$(nproc)}
test_jobs=$((2 * jobs))
# ccache shares results between checkouts (paths below the root are relative in the objects) and caches
# files built with precompiled headers. The presets set the same.
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/tsan-suppressions.txt}

# Tests that need OpenGL or a real X display get an Xvfb of our own when there is no display.
xvfb_pid=""
logs=$(mktemp -d)
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$logs"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    display_file=$logs/display
    # -noreset: a reset after the last client left would drop a client connecting meanwhile.
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    if [ -s "$display_file" ]; then
        export DISPLAY=":$(head -n 1 "$display_file")"
        echo "Started Xvfb on $DISPLAY"
    else
        echo "warning: Xvfb did not start; tests that need a display will be skipped" >&2
    fi
fi

# In CI (CI=true) a compiler warning fails the build.
werror=OFF
[ "${CI:-}" = true ] && werror=ON

# CPU seconds (user and system) of this shell's finished children: the builds and test runs.
clock_ticks=$(getconf CLK_TCK)
children_cpu() {
    local stat
    read -r -a stat </proc/$$/stat
    echo $(((stat[15] + stat[16]) / clock_ticks))
}

status=0
total_passed=0
total_failed=0
summaries=()

# run_leg LEG PRESET: configures, builds and tests one leg through its presets.
run_leg() {
    local leg=$1 preset=$2
    local start cpu0 built_at cpu_built passed=0 failed=0 note=""
    echo "== Leg $leg: build (preset $preset)"
    start=$(date +%s)
    cpu0=$(children_cpu)
    local ok=1
    if ! cmake --preset "$preset" -DKINEMORA_WERROR=$werror >"$logs/$leg-configure.log" 2>&1; then
        cat "$logs/$leg-configure.log"
        ok=0
    elif ! cmake --build --preset "$preset" -j "$jobs"; then
        ok=0
    fi
    built_at=$(date +%s)
    cpu_built=$(children_cpu)
    if [ $ok -eq 1 ]; then
        echo "== Leg $leg: tests"
        set +e
        ctest --preset "$preset" -j "$test_jobs" 2>&1 | tee "$logs/$leg-ctest.log"
        local ctest_status=${PIPESTATUS[0]}
        set -e
        # "100% tests passed, 0 tests failed out of 600"
        local counts
        counts=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/$leg-ctest.log" | tail -n 1 || true)
        if [ -n "$counts" ]; then
            local out_of
            failed=$(echo "$counts" | sed -E 's/.* ([0-9]+) tests? failed.*/\1/')
            out_of=$(echo "$counts" | sed -E 's/.*out of ([0-9]+).*/\1/')
            passed=$((out_of - failed))
        fi
        # A leg that ran no test, or whose ctest failed without a failed test, counts one failure.
        if [ -z "$counts" ] || [ "$passed" -eq 0 ]; then
            note=" (ctest ran no test)"
            failed=$((failed > 0 ? failed : 1))
        elif [ "$ctest_status" -ne 0 ] && [ "$failed" -eq 0 ]; then
            note=" (ctest failed)"
            failed=1
        fi
    else
        failed=1
        note=" (the leg did not build)"
    fi
    if [ "$failed" -ne 0 ]; then
        status=1
    fi
    local end cpu_end
    end=$(date +%s)
    cpu_end=$(children_cpu)
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    local times="build $((cpu_built - cpu0)) s CPU, $((built_at - start)) s wall;"
    times="$times tests $((cpu_end - cpu_built)) s CPU, $((end - built_at)) s wall"
    summaries+=("$leg: $times$note")
    summaries+=("$leg: $passed passed, $failed failed")
    echo "$leg: $times$note"
    echo "$leg: $passed passed, $failed failed"
}

run_leg asan asan
[ -d build-test/test-artifacts ] && echo "Screenshots of the windows and views tested on X: build-test/test-artifacts/"
[ -d build-test/test-artifacts/interaction ] &&
    echo "JUnit XML and screen grabs of the interaction checks: build-test/test-artifacts/interaction/"
run_leg tsan tsan
run_leg optimised optimised

echo "== Summary (jobs: $jobs, test jobs: $test_jobs)"
printf '%s\n' "${summaries[@]}"
echo "total: $total_passed passed, $total_failed failed"
exit $status
