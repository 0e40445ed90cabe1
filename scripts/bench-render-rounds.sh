#!/usr/bin/env bash
# Runs scripts/bench-render.sh several times in a row and prints each round's figures and their medians:
# on a shared machine the speed of the processors changes from minute to minute, and with it the ratio of
# a single run (0.78 and 0.95 in two runs minutes apart have been seen), so figures are compared as medians.
# From the second round on, each round also times x264 alone before its render, on the round before's movie.
# Each round's whole output (with the build's and the tool's messages) is kept in
# build-bench/reference-job-<photos>/round-<k>.txt.
#   scripts/bench-render-rounds.sh [--rounds N] [--photos N]    (3 rounds, 20 photos by default)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=3
photos=20
while [ $# -gt 0 ]; do
    case "$1" in
    --rounds | --photos)
        [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || {
            echo "$1 needs a positive number" >&2
            exit 2
        }
        if [ "$1" = --rounds ]; then rounds=$2; else photos=$2; fi
        shift 2
        ;;
    *)
        echo "usage: $0 [--rounds N] [--photos N]" >&2
        exit 2
        ;;
    esac
done

folder=build-bench/reference-job-$photos
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
for round in $(seq "$rounds"); do
    mkdir -p "$folder"
    output_file=$folder/round-$round.txt
    if ! scripts/bench-render.sh --photos "$photos" >"$output_file" 2>&1; then
        echo "round $round failed (all of its output: $output_file):" >&2
        tail -n 20 "$output_file" >&2
        exit 1
    fi
    # frames per second (frames only), CPU per frame, ours measured, ratio (whole run), ratio (frames only),
    # peak memory in MB; "-" where a line is missing.
    awk '
        /^frames only:/ { fps = $5 }
        /^CPU per frame:/ { cpu = $4 }
        /^ours, measured: [0-9]/ { ours = $3 }
        /^peak memory:/ { peak = $3 }
        /^ratio to encoder alone:/ { whole = $5; only = $8 }
        END { printf "%s %s %s %s %s %s\n", fps, cpu, (ours == "" ? "-" : ours), whole, only, peak }
    ' "$output_file" >>"$summary"
    read -r fps cpu ours whole only peak < <(tail -n 1 "$summary")
    printf 'round %d: %s frames/s, %s ms CPU per frame, ours %s ms, ratio %s / %s, %s MB\n' \
        "$round" "$fps" "$cpu" "$ours" "$whole" "$only" "$peak"
done
sort_median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
median() { awk -v c="$1" '$c != "-" { print $c }' "$summary" | sort_median; }
printf 'median of %d: %s frames/s, %s ms CPU per frame, ours %s ms, ' \
    "$rounds" "$(median 1)" "$(median 2)" "$(median 3)"
printf 'ratio %s (whole run) / %s (frames only), %s MB\n' "$(median 4)" "$(median 5)" "$(median 6)"
echo "load: $(uptime)"
