#!/usr/bin/env bash
# Runs the self-check that writes settings and files where the program would, under a marker of this run,
# and fails when the marker shows up anywhere in the account's home folder.
#   check-real-home.sh RUN-GROUP-SCRIPT ARTEFACT-FOLDER RUNNER
set -uo pipefail
run_group=$1 artefacts=$2 runner=$3
real_home=$HOME
marker="kinemora-self-check-$$-$(date +%s%N)"
stamp=$(mktemp) || exit 2
trap 'rm -f "$stamp"' EXIT

KINEMORA_SELF_CHECK_MARKER=$marker "$run_group" self-check.real-home "$artefacts" 60 "$runner" --self-check \
    writesUserFiles || { echo "the self-check that writes user files failed"; exit 1; }

# Files named after the marker, or changed since the run began and holding it; the compiler cache and the
# tool chains' folders are left out.
found=$(find "$real_home" -xdev \( -path "$real_home/.cache/ccache" -o -path "$real_home/.rustup" -o \
    -path "$real_home/.cargo" -o -path "$real_home/.pyenv" -o -path "$real_home/.npm" \) -prune -o \
    \( -name "*$marker*" -o \( -type f -newer "$stamp" -size -10M -exec grep -qF "$marker" {} \; \) \) \
    -print 2>/dev/null | head -n 5)
if [ -n "$found" ]; then
    echo "the interaction run wrote to the account's home folder:"
    echo "$found"
    exit 1
fi
echo "the account's home folder holds nothing of the run"
