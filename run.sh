#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts Kinemora with the given arguments.
# Kinemora needs a display; `./run.sh --xvfb [documents]` starts it on a virtual one (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

virtual_display=false
if [ "${1:-}" = "--xvfb" ]; then
    virtual_display=true
    shift
fi
if ! $virtual_display && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Kinemora needs a display: set DISPLAY or WAYLAND_DISPLAY, or start it on a virtual display with" \
        "./run.sh --xvfb [documents]." >&2
    exit 1
fi

scripts/install-deps.sh

# KINEMORA_JOBS overrides the number of parallel build jobs (default: every processor).
jobs=${KINEMORA_JOBS:-$(nproc)}
# ccache shares results between checkouts (paths below the root are relative in the objects) and caches
# files built with precompiled headers. The presets set the same.
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# The release preset of CMakePresets.json (build).
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

if $virtual_display; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/Kinemora "$@"
fi
exec build/bin/Kinemora "$@"
