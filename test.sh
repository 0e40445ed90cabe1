#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers and the main-thread
# checks, and runs every test headless. Suites marked for the thread sanitizer are built and run a second
# time under it; the suites that need no display run a third time in an optimised clang build.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

scripts/install-deps.sh
# The C++ files keep the layout of .clang-format (scripts/check-format.sh --fix rewrites them).
scripts/check-format.sh

# KINEMORA_JOBS overrides the number of parallel build and test jobs (default: every processor).
jobs=${KINEMORA_JOBS:-$(nproc)}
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
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$display_file" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    if [ -s "$display_file" ]; then
        export DISPLAY=":$(head -n 1 "$display_file")"
        echo "Started Xvfb on $DISPLAY"
    else
        echo "warning: Xvfb did not start; tests that need a display will be skipped" >&2
    fi
    rm -f "$display_file"
fi

build_start=$(date +%s)
# The configurations are the presets of CMakePresets.json: asan (build-test) and tsan (build-tsan).
# In CI (CI=true) a compiler warning fails the build.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake --preset asan -DKINEMORA_WERROR=$werror >/dev/null
cmake --build --preset asan -j "$jobs"

tsan_built=0
cmake --preset tsan -DKINEMORA_WERROR=$werror >/dev/null
if cmake --build build-tsan --target help | grep -q '^ThreadSanitizerTests'; then
    cmake --build --preset tsan -j "$jobs"
    tsan_built=1
fi
build_end=$(date +%s)

status=0
log=$(mktemp)
if [ "$tsan_built" -eq 1 ]; then
    echo "== Thread sanitizer suites"
    ctest --preset tsan -j "$jobs" || status=1
fi
echo "== All tests (address and undefined-behaviour sanitizers)"
set +e
ctest --preset asan -j "$jobs" 2>&1 | tee "$log"
ctest_status=${PIPESTATUS[0]}
set -e
[ "$ctest_status" -eq 0 ] || status=1
grep -q "tests passed" "$log" || status=1
tests_end=$(date +%s)
summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
[ -d build-test/test-artifacts ] && echo "Screenshots of the windows and views tested on X: build-test/test-artifacts/"
[ -d build-test/test-artifacts/interaction ] &&
    echo "JUnit XML and screen grabs of the interaction checks: build-test/test-artifacts/interaction/"

# The optimised build (clang, Release) and the suites that need no display: what sanitizers and -O1
# hide (optimiser-exposed undefined behaviour, clang's warnings) fails here.
echo "== Optimised build (clang, Release): the suites that need no display"
cmake --preset optimised -DKINEMORA_WERROR=$werror >/dev/null
if cmake --build --preset optimised -j "$jobs"; then
    ctest --preset optimised -j "$jobs" || status=1
else
    status=1
fi
optimised_end=$(date +%s)

echo "Build time: $((build_end - build_start)) s; test time: $((tests_end - build_end)) s;" \
    "optimised build and tests: $((optimised_end - tests_end)) s"
[ -n "$summary" ] && echo "$summary"
rm -f "$log"
exit $status
