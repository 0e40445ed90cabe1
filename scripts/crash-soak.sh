#!/usr/bin/env bash
# Kills a real document process with SIGKILL at random moments, N times, and checks that every next start
# gives back the document after its last whole edit: a child of the document tests opens a saved
# document in a window, edits it without end (imported photos, linked titles, replaced pictures, timings)
# and saves it after every fourth edit; it is killed inside edits, inside saves and right after their
# renames. Prints "crash soak: <kills> kills, <wrong> wrong, ..." and fails when one came back wrong.
#
# Usage: scripts/crash-soak.sh [N (default 200)] [seconds at most (default 1800)]
# Uses the asan build of the tests (build-test); builds the document test suite when it is missing
# (KINEMORA_JOBS jobs, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-200}
seconds=${2:-1800}
program=build-test/tests/bin/KinemoraTests
if [ ! -x "$program" ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "${KINEMORA_JOBS:-4}" --target KinemoraTests
fi

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export KINEMORA_SOAK_COUNT=$count
export KINEMORA_SOAK_SECONDS=$seconds
# The soak itself stops at the time limit; the outer limit only catches a hung run.
exec timeout --kill-after=30 $((seconds + 300)) "$program" \
    --gtest_filter=DocumentRecoveryProcess.SoakKilledAtRandomPointsComesBackAtTheLastWholeEdit
