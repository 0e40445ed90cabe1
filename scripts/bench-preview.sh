#!/usr/bin/env bash
# Builds the preview's paint benchmark in Release (build-bench) and runs it on the X platform with Mesa's
# software OpenGL: on $DISPLAY when set, else on an Xvfb of its own on a free display.
# Prints the median and 95th percentile ms per frame at each preview size, and the machine's load.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=${KINEMORA_JOBS:-$(nproc)}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target PreviewBenchmarks

xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display and writes its number to the descriptor given.
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid"; rm -f "$display_file"' EXIT
    for _ in $(seq 200); do
        [ -s "$display_file" ] && break
        sleep 0.05
    done
    [ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n 1 "$display_file")"
fi

export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
uptime
build-bench/benchmarks/bin/PreviewBenchmarks "$@"
