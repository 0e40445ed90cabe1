#!/usr/bin/env bash
# Times the render tool on the reference job of the render benchmarks (benchmarks/Support/ReferenceJob.h):
# builds Pressrun and the job writer in Release (build-bench), writes the job's photos and its two archives
# (1920 x 1080 H.264 at 30 frames per second), renders it with Pressrun as the desktop program would, prints
# frames per second (of the whole run, and from the first frame to the result) and checks the movie with
# ffprobe.
#   scripts/bench-render.sh [--photos N]    (20 by default: 81 s, 2430 frames)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

photos=20
while [ $# -gt 0 ]; do
    case "$1" in
    --photos)
        photos=${2:?--photos needs a number}
        shift 2
        ;;
    *)
        echo "usage: $0 [--photos N]" >&2
        exit 2
        ;;
    esac
done

# KINEMORA_JOBS overrides the number of parallel build jobs (default: every processor).
jobs=${KINEMORA_JOBS:-$(nproc)}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target Pressrun WriteReferenceJob

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
folder=$root/build-bench/reference-job-$photos
mkdir -p "$folder"
# Photos already written are kept, so a second run starts at once.
build-bench/benchmarks/tools/WriteReferenceJob "$folder" --photos "$photos" >/dev/null
movie=$folder/movie.mov
rm -f "$movie"

# Seconds from the start to the first "Progress" line and to the result line.
times=$folder/times.txt
log=$folder/pressrun.log
start=$EPOCHREALTIME
build-bench/bin/Pressrun render --in "$folder/job-model.xml" --out "$movie" --format "$folder/job-format.xml" \
    </dev/null 2>&1 >"$folder/stdout.txt" |
    while IFS= read -r line; do
        case "$line" in
        "Progress 0") echo "first $EPOCHREALTIME" >"$times" ;;
        Success | Error* | "Exception "*) echo "result $EPOCHREALTIME $line" >>"$times" ;;
        Progress*) ;;
        *) printf '%s\n' "$line" >>"$log" ;;
        esac
    done
end=$EPOCHREALTIME

result=$(sed -n 's/^result [0-9.]* //p' "$times")
if [ "$result" != "Success" ]; then
    echo "Pressrun did not succeed: ${result:-no result} (see $log and $folder/stdout.txt)" >&2
    exit 1
fi
first=$(sed -n 's/^first //p' "$times")
last=$(sed -n 's/^result \([0-9.]*\) .*/\1/p' "$times")

probe=$(ffprobe -v error -select_streams v:0 -count_packets \
    -show_entries stream=codec_name,width,height,r_frame_rate,nb_read_packets -of default=noprint_wrappers=1 "$movie")
frames=$(sed -n 's/^nb_read_packets=//p' <<<"$probe")
expected=$((30 * (photos * 5 - (photos - 1))))
status=0
for want in codec_name=h264 width=1920 height=1080 r_frame_rate=30/1 "nb_read_packets=$expected"; do
    if ! grep -qx "$want" <<<"$probe"; then
        echo "movie check failed: expected $want in:" >&2
        echo "$probe" >&2
        status=1
    fi
done

awk -v frames="$frames" -v start="$start" -v first="$first" -v last="$last" -v end="$end" -v photos="$photos" 'BEGIN {
    printf "reference job: %d photos, %d frames of 1920x1080 at 30 fps\n", photos, frames
    printf "whole run:      %.1f s, %.1f frames per second\n", end - start, frames / (end - start)
    printf "frames only:    %.1f s, %.1f frames per second (first frame to result)\n", last - first, frames / (last - first)
}'
echo "movie: $movie"
echo "load: $(uptime)"
exit $status
