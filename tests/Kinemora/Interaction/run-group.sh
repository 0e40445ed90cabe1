#!/usr/bin/env bash
# Runs one group of interaction checks the way ctest does: on an Xvfb of its own, with a fresh HOME, XDG
# folders, TMPDIR and working folder (all removed afterwards), the C locale with UTF-8, software OpenGL, and
# a time-out after which the run is ended. JUnit XML and a screen grab of the first window are kept in the
# artefact folder.
#   run-group.sh GROUP ARTEFACT-FOLDER TIMEOUT-SECONDS RUNNER [RUNNER ARGUMENTS...]
set -uo pipefail
if [ $# -lt 4 ]; then
    echo "usage: $0 group artefact-folder timeout-seconds runner [arguments...]" >&2
    exit 2
fi
group=$1 artefacts=$(realpath -m "$2") seconds=$3 runner=$(realpath -m "$4")
shift 4

private=$(mktemp -d "${TMPDIR:-/tmp}/kinemora-interaction-XXXXXX") || exit 2
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$private"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkdir -p "$private"/{home,config,data,cache,runtime,tmp,work} "$artefacts" || exit 2
# What an earlier run of the group left would pass for this run's.
rm -f "$artefacts/$group.xml" "$artefacts/$group.png"
chmod 700 "$private/runtime"

# Xvfb writes the number of the display it chose to the descriptor given.
display_file="$private/display"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -s "$display_file" ]; then
    echo "interaction group $group: Xvfb did not start" >&2
    exit 2
fi

export DISPLAY=":$(head -n 1 "$display_file")"
unset WAYLAND_DISPLAY
export HOME="$private/home" XDG_CONFIG_HOME="$private/config" XDG_DATA_HOME="$private/data"
export XDG_CACHE_HOME="$private/cache" XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private/tmp"
export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LC_ALL=C.UTF-8
export KINEMORA_INTERACTION_GROUP="$group" KINEMORA_INTERACTION_ARTIFACTS="$artefacts"
cd "$private/work" || exit 2

# Qt Test answers the time-out's SIGTERM with a stack trace of the hung check, then the kill follows.
timeout --kill-after=5 "$seconds" "$runner" "$@" -o "$artefacts/$group.xml,junitxml" -o -,txt
status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "interaction group $group timed out after $seconds s"
    exit 124
fi
exit "$status"
