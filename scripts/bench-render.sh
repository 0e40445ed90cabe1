#!/usr/bin/env bash
# Times the render tool on a job of the render benchmarks: the reference job (benchmarks/Support/ReferenceJob.h,
# photos panned and zoomed, joined by dissolves) or, with --job mixed, the mixed job (Support/MixedJob.h: a
# user's document of 12 photos of 3000 x 2000, 3-D and 2-D transitions, titles, a collage, clip effects, a
# video clip and music). Builds Pressrun and the job writer in Release (build-bench), writes the job's media
# and its two archives (1920 x 1080 H.264 at 30 frames per second), renders it with Pressrun as the desktop
# program would, prints
# frames per second (of the whole run, and from the first frame to the result), the CPU time per frame, the
# peak resident memory and the most threads the tool ran at once, and checks the movie with ffprobe. Then
# it times the limit, x264 alone: the movie decoded to raw frames first, those frames encoded again with
# the tool's settings (preset medium, CRF 23), and prints the ratio of the tool's frames per second to
# the limit's ("ratio to encoder alone"). The speed of a shared machine drifts within a run, so the limit is
# timed on both sides of the tool where it can be: before it on the previous run's movie (kept as
# previous-movie.mov, counted only when its video stream is this run's packet for packet, so its frames are
# the same), and after it on this run's; the ratio is then taken to the mean of the two. x264 costs more on the tool's sharp frames than on the decoded
# movie the limit encodes (10-20% more, measured on the tool's own frames before encoding), so "ours
# beside it" counts that too; where perf is present, "ours, measured" is our own work taken directly: the
# tool's CPU time outside libx264 and what it calls, from perf samples with call chains (199 per second,
# attached to the running tool): a sample in the C library or the kernel counts for the library that
# called it.
# Run it under taskset to measure on fewer processors.
#   scripts/bench-render.sh [--photos N]    (20 by default: 81 s, 2430 frames; the raw frames take 7.6 GB)
#   scripts/bench-render.sh --job mixed     (about 49 s, 1470 frames; the raw frames take 4.6 GB)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

photos=20
job=reference
while [ $# -gt 0 ]; do
    case "$1" in
    --photos)
        photos=${2:?--photos needs a number}
        shift 2
        ;;
    --job)
        job=${2:?--job needs reference or mixed}
        shift 2
        ;;
    *)
        echo "usage: $0 [--photos N] [--job reference|mixed]" >&2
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
case "$job" in
reference) folder=$root/build-bench/reference-job-$photos ;;
mixed) folder=$root/build-bench/mixed-job ;;
*)
    echo "usage: $0 [--photos N] [--job reference|mixed]" >&2
    exit 2
    ;;
esac
mkdir -p "$folder"
# Media already written are kept, so a second run starts at once. The third line is the movie's length.
if [ "$job" = mixed ]; then
    written=$(build-bench/benchmarks/tools/WriteReferenceJob "$folder" --job mixed)
else
    written=$(build-bench/benchmarks/tools/WriteReferenceJob "$folder" --photos "$photos")
fi
job_seconds=$(sed -n 3p <<<"$written")
movie=$folder/movie.mov
previous_movie=$folder/previous-movie.mov
rm -f "$previous_movie"
[ ! -f "$movie" ] || mv "$movie" "$previous_movie"

# The limit: x264 alone on a movie's frames, decoded beforehand so that decoding costs it nothing.
raw=$folder/frames.yuv
trap 'rm -f "$raw"' EXIT
# time_limit MOVIE NAME: encodes MOVIE's frames into NAME.mov; writes NAME-usage.txt (user and system
# seconds, peak KB) and NAME-seconds.txt (wall). Fails if MOVIE cannot be decoded.
time_limit() {
    local source=$1 name=$2 begin finish
    ffmpeg -nostdin -v error -y -i "$source" -map 0:v:0 -f rawvideo -pix_fmt yuv420p "$raw" || return 1
    begin=$EPOCHREALTIME
    /usr/bin/time -o "$folder/$name-usage.txt" -f "%U %S %M" ffmpeg -nostdin -v error -y -f rawvideo \
        -pix_fmt yuv420p -s 1920x1080 -r 30 -i "$raw" -c:v libx264 -preset medium -crf 23 -pix_fmt yuv420p \
        -color_range tv -colorspace bt709 -color_primaries bt709 -color_trc bt709 -an "$folder/$name.mov" ||
        return 1
    finish=$EPOCHREALTIME
    rm -f "$raw"
    awk -v begin="$begin" -v finish="$finish" 'BEGIN { printf "%.6f\n", finish - begin }' >"$folder/$name-seconds.txt"
}
# The MD5 of a movie's video packets: equal for the same frames encoded alike.
video_packets_hash() {
    ffmpeg -nostdin -v error -i "$1" -map 0:v:0 -c copy -f hash -hash md5 -
}
before=
if [ -f "$previous_movie" ]; then
    if time_limit "$previous_movie" encoder-before; then
        before=timed
    else
        echo "the previous movie could not be encoded again; the limit is timed after the tool only" >&2
        rm -f "$raw"
    fi
fi

# Seconds from the start to the first "Progress" line and to the result line.
times=$folder/times.txt
log=$folder/pressrun.log
usage_file=$folder/pressrun-usage.txt
pid_file=$folder/pressrun.pid
rm -f "$pid_file"
# The running tool's process id, once it has started (up to 10 s); fails if it never did.
tool_pid() {
    for _ in $(seq 200); do
        [ -s "$pid_file" ] && break
        sleep 0.05
    done
    cat "$pid_file" 2>/dev/null
}
# The most threads at once, read from /proc while the tool runs.
sample_threads() {
    local pid=
    pid=$(tool_pid) || return 0
    local most=0 key value
    while [ -r "/proc/$pid/status" ]; do
        while read -r key value; do
            if [ "$key" = "Threads:" ]; then
                [ "$value" -gt "$most" ] && most=$value
                break
            fi
        done <"/proc/$pid/status" 2>/dev/null || true
        echo "$most" >"$folder/pressrun-threads.txt"
        sleep 0.2
    done
}
echo 0 >"$folder/pressrun-threads.txt"
sample_threads &
sampler=$!
# The tool's samples by library, attached once it runs; it ends with the tool.
profile=$folder/pressrun-perf.data
rm -f "$profile"
record_profile() {
    local pid
    pid=$(tool_pid) || return 0
    # Call chains (the stack's top 1 KB), so that the C library and the kernel count for their caller.
    perf record -q -F 199 --call-graph dwarf,1024 -p "$pid" -o "$profile" >/dev/null 2>&1 || rm -f "$profile"
}
profiler=
if command -v perf >/dev/null; then
    record_profile &
    profiler=$!
fi

start=$EPOCHREALTIME
/usr/bin/time -o "$usage_file" -f "%U %S %M" bash -c 'echo $$ >"$0"; exec "$@"' "$pid_file" build-bench/bin/Pressrun render --in "$folder/job-model.xml" --out "$movie" --format "$folder/job-format.xml" \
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
wait "$sampler" || true
[ -z "$profiler" ] || wait "$profiler" || true
threads=$(cat "$folder/pressrun-threads.txt")
read -r user_seconds system_seconds peak_kb <"$usage_file"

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
expected=$(awk -v seconds="$job_seconds" 'BEGIN { frames = seconds * 30 - 1e-3; printf "%d\n", frames == int(frames) ? frames : int(frames) + 1 }')
status=0
for want in codec_name=h264 width=1920 height=1080 r_frame_rate=30/1 "nb_read_packets=$expected"; do
    if ! grep -qx "$want" <<<"$probe"; then
        echo "movie check failed: expected $want in:" >&2
        echo "$probe" >&2
        status=1
    fi
done

time_limit "$movie" encoder-alone
read -r limit_user limit_system limit_kb <"$folder/encoder-alone-usage.txt"
limit_seconds=$(cat "$folder/encoder-alone-seconds.txt")
before_seconds=
before_user=
before_system=
if [ "$before" = timed ]; then
    if [ "$(video_packets_hash "$previous_movie")" = "$(video_packets_hash "$movie")" ]; then
        read -r before_user before_system _ <"$folder/encoder-before-usage.txt"
        before_seconds=$(cat "$folder/encoder-before-seconds.txt")
    else
        before=different
    fi
fi

# The shares of the tool's samples (by period), in percent, in libx264 itself and in libx264 or what it calls (a
# sample belongs to the first library of its chain that is not the C library, the kernel or the loader:
# x264's locks and waits are x264's work); empty without a profile.
x264_share=
x264_owned_share=
if [ -s "$profile" ]; then
    read -r x264_share x264_owned_share < <(perf script -i "$profile" -F period,ip,sym,dso 2>/dev/null | awk '
        BEGIN { RS = "" }
        {
            lines = split($0, line, "\n")
            period = line[1] + 0
            own = ""
            for (i = 2; i <= lines; i++) {
                if (!match(line[i], /\(([^()]*)\)$/))
                    continue
                library = substr(line[i], RSTART + 1, RLENGTH - 2)
                if (library == "inlined")
                    continue
                if (first == "")
                    first = library
                if (library ~ /libc\.so|libm\.so|libstdc\+\+|ld-linux|kernel|vdso/)
                    continue
                own = library
                break
            }
            total += period
            if (first ~ /libx264/)
                inside += period
            if (own ~ /libx264/)
                owned += period
            first = ""
        }
        END { if (total) printf "%.2f %.2f\n", 100 * inside / total, 100 * owned / total }')
fi
awk -v frames="$frames" -v start="$start" -v first="$first" -v last="$last" -v end="$end" -v photos="$photos" \
    -v user="$user_seconds" -v sys="$system_seconds" -v peak="$peak_kb" -v threads="$threads" \
    -v limit_seconds="$limit_seconds" -v limit_user="$limit_user" -v limit_sys="$limit_system" \
    -v limit_peak="$limit_kb" -v before="$before" -v before_seconds="$before_seconds" \
    -v before_user="$before_user" -v before_sys="$before_system" -v x264_share="$x264_share" \
    -v x264_owned_share="$x264_owned_share" -v job="$job" 'BEGIN {
    if (job == "mixed")
        printf "mixed job: %d frames of 1920x1080 at 30 fps\n", frames
    else
        printf "reference job: %d photos, %d frames of 1920x1080 at 30 fps\n", photos, frames
    printf "whole run:      %.1f s, %.1f frames per second\n", end - start, frames / (end - start)
    printf "frames only:    %.1f s, %.1f frames per second (first frame to result)\n", last - first, frames / (last - first)
    printf "CPU per frame:  %.1f ms (user %.1f s, system %.1f s)\n", 1000 * (user + sys) / frames, user, sys
    printf "peak memory:    %.0f MB resident; at most %d threads at once\n", peak / 1024, threads
    after = frames / limit_seconds
    after_cpu = 1000 * (limit_user + limit_sys) / frames
    printf "encoder alone:  %.1f s, %.1f frames per second, %.1f ms CPU per frame (x264 on the raw frames, after the tool)\n", \
        limit_seconds, after, after_cpu
    printf "                %.0f MB resident at most (x264 alone)\n", limit_peak / 1024
    limit = after
    limit_cpu = after_cpu
    if (before_seconds != "") {
        earlier = frames / before_seconds
        earlier_cpu = 1000 * (before_user + before_sys) / frames
        printf "encoder before: %.1f s, %.1f frames per second, %.1f ms CPU per frame (the same frames, from the previous run'"'"'s movie)\n", \
            before_seconds, earlier, earlier_cpu
        limit = (earlier + after) / 2
        limit_cpu = (earlier_cpu + after_cpu) / 2
        printf "limit:          %.1f frames per second, %.1f ms CPU per frame (the mean of before and after)\n", limit, limit_cpu
    } else if (before == "different")
        printf "encoder before: not counted (the previous run'"'"'s movie holds other frames); the limit is the encoder after\n"
    else
        printf "encoder before: none (no previous run'"'"'s movie); the limit is the encoder after\n"
    printf "ours beside it: %.1f ms CPU per frame\n", 1000 * (user + sys) / frames - limit_cpu
    if (x264_owned_share != "")
        printf "ours, measured: %.1f ms CPU per frame outside libx264 and what it calls (perf: %.1f%% of the tool in libx264 or called from it, %.1f%% in libx264 itself)\n", \
            1000 * (user + sys) * (1 - x264_owned_share / 100) / frames, x264_owned_share, x264_share
    else
        printf "ours, measured: no perf profile\n"
    printf "ratio to encoder alone: %.2f (whole run), %.2f (frames only)\n", \
        frames / (end - start) / limit, frames / (last - first) / limit
    if (before_seconds != "")
        printf "ratio to the encoder after alone: %.2f (whole run), %.2f (frames only)\n", \
            frames / (end - start) / after, frames / (last - first) / after
}'
echo "movie: $movie"
echo "load: $(uptime)"
exit $status
