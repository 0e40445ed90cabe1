#!/usr/bin/env bash
# Times Make Movie from the desktop program's window against the render tool alone on the same job: builds
# Pressrun, the job writer and the window driver in Release (build-bench), writes the reference job's
# photos (benchmarks/Support/ReferenceJob.h), puts them into a fresh document and makes the movie through
# the render dialog (benchmarks/Kinemora/MakeMovieFromWindow.cpp: 16:9, the dialog's default preset,
# 1280 x 720 at 29.97 frames per second), with a wrapper in place of the tool that keeps the two archives
# it is given. Then it renders those archives with Pressrun alone, with the same arguments. Each round
# prints, for both, the wall time (from the press of the save dialog's button to the dialog's end, and of
# the tool alone), the tool's CPU time per frame and, for the window, its own CPU time per frame while
# the dialog showed progress, and the seconds to the first progress past 0; then the ratio of the two
# walls (the window's goal: at most 1.10).
# Run it under taskset to measure on fewer processors; rounds alternate the two, so that a change of the
# machine's load falls on both.
#   scripts/bench-window-render.sh [--photos N] [--photo-size WxH] [--rounds N] [--view-tab N]
#                                  [--motion-blur on|off]
#   (6 photos of 3000 x 2000 by default: 37 s, 1109 frames; --view-tab 2 makes the movie with the preview
#   shown, the window's own view otherwise; --motion-blur on ticks the dialog's "Motion Blur Enabled")
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

photos=6
photo_size=3000x2000
rounds=1
driver_options=()
while [ $# -gt 0 ]; do
    case "$1" in
    --photos | --photo-size | --rounds)
        [ $# -ge 2 ] || { echo "$1 needs a value" >&2; exit 2; }
        case "$1" in
        --photos) photos=$2 ;;
        --photo-size) photo_size=$2 ;;
        --rounds) rounds=$2 ;;
        esac
        shift 2
        ;;
    --view-tab | --motion-blur)
        driver_options+=("$1" "${2:?$1 needs a value}")
        shift 2
        ;;
    *)
        echo "usage: $0 [--photos N] [--photo-size WxH] [--rounds N] [--view-tab N] [--motion-blur on|off]" >&2
        exit 2
        ;;
    esac
done

jobs=${KINEMORA_JOBS:-$(nproc)}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target Pressrun WriteReferenceJob MakeMovieFromWindow

work=$(mktemp -d "${TMPDIR:-/tmp}/kinemora-window-render-XXXXXX")
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

folder=$root/build-bench/window-job-$photos-$photo_size
mkdir -p "$folder"
# Photos already written are kept; only the photos go into the window's document.
QT_QPA_PLATFORM=offscreen build-bench/benchmarks/tools/WriteReferenceJob "$folder" --photos "$photos" \
    --photo-size "$photo_size" >/dev/null

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(head -n 1 "$work/display")"
fi

# The tool the window starts: keeps the archives and the arguments, then runs Pressrun with them.
tool=$root/build-bench/bin/Pressrun
wrapper=$work/render-tool
captured=$work/captured
cat >"$wrapper" <<EOF
#!/usr/bin/env bash
mkdir -p "$captured"
arguments=("\$@")
for ((i = 0; i < \${#arguments[@]}; i++)); do
    case "\${arguments[i]}" in
    --in-encoded-utf8) cp "\$(printf '%s' "\${arguments[i + 1]}" | xxd -r -p)" "$captured/job-model.xml" ;;
    --format-encoded-utf8) cp "\$(printf '%s' "\${arguments[i + 1]}" | xxd -r -p)" "$captured/job-format.xml" ;;
    --motion-blur) printf '%s' "\${arguments[i + 1]}" >"$captured/motion-blur" ;;
    esac
done
exec "$tool" "\$@"
EOF
chmod +x "$wrapper"

frames_of() {
    ffprobe -v error -select_streams v:0 -count_packets -show_entries stream=nb_read_packets -of csv=p=0 "$1"
}

for round in $(seq "$rounds"); do
    # The window, with a home, settings and temporary folder of its own.
    private=$work/window-$round
    mkdir -p "$private"/{home,config,data,cache,runtime,tmp}
    chmod 700 "$private/runtime"
    rm -rf "$captured"
    window_movie=$work/window.mov
    # A movie already there would make the save dialog ask whether to replace it.
    rm -f "$window_movie" "$work/alone.mov"
    (
        cd "$private"
        env HOME="$private/home" XDG_CONFIG_HOME="$private/config" XDG_DATA_HOME="$private/data" \
            XDG_CACHE_HOME="$private/cache" XDG_RUNTIME_DIR="$private/runtime" TMPDIR="$private/tmp" \
            QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 LC_ALL=C.UTF-8 KINEMORA_RENDER_TOOL="$wrapper" \
            "$root/build-bench/benchmarks/tools/MakeMovieFromWindow" "$folder" "$window_movie" "${driver_options[@]}" \
            >"$work/window.txt" 2>"$work/window.log"
    ) || { echo "the window's render failed:" >&2; cat "$work/window.log" >&2; exit 1; }
    window_frames=$(frames_of "$window_movie")
    value() { sed -n "s/^$1 //p" "$work/window.txt"; }

    # The same archives, the tool alone.
    alone_movie=$work/alone.mov
    rm -f "$work/alone-first" "$work/alone.log"
    start=$EPOCHREALTIME
    # The first progress past 0, as the window's bar first moves.
    /usr/bin/time -o "$work/alone-usage.txt" -f "%U %S %M" "$tool" render --motion-blur "$(cat "$captured/motion-blur")" \
        --in "$captured/job-model.xml" --format "$captured/job-format.xml" --out "$alone_movie" \
        </dev/null 2>&1 >/dev/null |
        while IFS= read -r line; do
            case "$line" in
            "Progress 0") ;;
            Progress*) [ -e "$work/alone-first" ] || echo "$EPOCHREALTIME" >"$work/alone-first" ;;
            *) printf '%s\n' "$line" >>"$work/alone.log" ;;
            esac
        done
    end=$EPOCHREALTIME
    grep -qx Success "$work/alone.log" || { echo "the tool alone did not succeed (see $work/alone.log)" >&2; exit 1; }
    alone_first=$(echo "$(cat "$work/alone-first") - $start" | bc)
    alone_frames=$(frames_of "$alone_movie")
    read -r alone_user alone_system alone_kb <"$work/alone-usage.txt"

    awk -v round="$round" -v wfirst="$(value first_progress_seconds)" -v afirst="$alone_first" \
        -v wf="$window_frames" -v af="$alone_frames" -v ww="$(value wall_seconds)" \
        -v wcpu="$(value window_cpu_seconds)" -v tcpu="$(value tool_cpu_seconds)" \
        -v quiet="$(value quiet_window_cpu_per_second)" -v aw="$(echo "$end - $start" | bc)" \
        -v acpu="$(echo "$alone_user + $alone_system" | bc)" -v blur="$(cat "$captured/motion-blur")" \
        -v wpeak="$(value window_peak_mb)" -v tpeak="$(value tool_peak_mb)" -v apeak="$alone_kb" 'BEGIN {
        printf "round %d: %d frames from the window, %d alone (motion blur %s)\n", round, wf, af, blur
        printf "  window:     %.1f s wall (%.1f s to the first progress), tool %.1f ms CPU per frame, window %.2f ms CPU per frame (%.3f s CPU per s before the render)\n", \
            ww, wfirst, 1000 * tcpu / wf, 1000 * wcpu / wf, quiet
        printf "  tool alone: %.1f s wall (%.1f s to the first progress), %.1f ms CPU per frame\n", aw, afirst, 1000 * acpu / af
        printf "  peak resident memory: window %d MB, its tool %d MB, tool alone %d MB\n", wpeak, tpeak, apeak / 1024
        printf "  window over tool alone: %.2f (wall), %.2f (wall from the first progress), %.2f (CPU per frame)\n", \
            ww / aw, (ww - wfirst) / (aw - afirst), (tcpu + wcpu) / wf / (acpu / af)
    }'
done
echo "load: $(uptime)"
