#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts Kinemora with the given arguments (until
# Kinemora exists, renders a sample movie with the render tool and names it).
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

# Until Kinemora exists: a generated sample job (three photos panned and zoomed, joined by dissolves) rendered
# by the render tool as Kinemora will, into a 1080p movie.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
sample=$root/build/sample-job
mkdir -p "$sample"
build/benchmarks/tools/WriteReferenceJob "$sample" --photos 3 --photo-size 1600x1200 >/dev/null
movie=$sample/sample.mov
rm -f "$movie"
echo "Kinemora itself is not built yet; rendering a sample job with Pressrun..."
result=$(build/bin/Pressrun render --in "$sample/job-model.xml" --out "$movie" --format "$sample/job-format.xml" \
    </dev/null 2>&1 >/dev/null | grep -E '^(Success|Error|Exception)' || true)
if [ "$result" != "Success" ] || [ ! -f "$movie" ]; then
    echo "The sample movie was not made: ${result:-Pressrun reported nothing}" >&2
    exit 1
fi
echo "Movie: $movie"
