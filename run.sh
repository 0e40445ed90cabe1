#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts Kinemora with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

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

if [ -x build/bin/Kinemora ]; then
    exec build/bin/Kinemora "$@"
fi

echo
echo "Kinemora itself is not built yet. Programs that exist now:"
for program in build/bin/*; do
    [ -x "$program" ] && echo "    $program    (start it as: $program)"
done
