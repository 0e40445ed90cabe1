#!/usr/bin/env bash
# Renders the mixed document of the checks once under valgrind's memcheck and fails on any invalid read,
# write or free, or use of an uninitialised value, whose stack holds a frame of our code.
# The job (photos, a video clip with AAC sound, MP3 music split in two, titles, a cube, a wipe, a collage,
# clip effects; tests/Kinemora/Document/MixedDocumentRenderTest.cpp) is written and rendered first by the
# asan tree's test, which keeps it in a folder; then the render tool of the memcheck preset (GCC, -O2 with
# debug information, no sanitizer: valgrind cannot run sanitizer builds) renders it again with the same
# arguments, without a display (surfaceless EGL for the cube). Errors that lie wholly inside system
# libraries are suppressed by scripts/memcheck-suppressions.supp; others outside our code are listed, not
# failed. Not run by test.sh (a few minutes under valgrind).
#   scripts/memcheck-render.sh [--keep FOLDER]   (FOLDER keeps the job, the movie and valgrind's reports)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

keep=
while [ $# -gt 0 ]; do
    case "$1" in
    --keep)
        keep=${2:?--keep needs a folder}
        shift 2
        ;;
    *)
        echo "usage: $0 [--keep FOLDER]" >&2
        exit 2
        ;;
    esac
done
command -v valgrind >/dev/null || { echo "memcheck-render: valgrind is not installed (packages.txt)" >&2; exit 2; }

jobs=${KINEMORA_JOBS:-$(nproc)}
export CCACHE_BASEDIR=$root
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# The job's writer: the asan tree's test (configured as it is, or as the preset says when it is new).
[ -f build-test/CMakeCache.txt ] || cmake --preset asan >/dev/null
cmake --build build-test -j "$jobs" --target KinemoraTests Pressrun
# The render tool valgrind runs.
cmake --preset memcheck >/dev/null
cmake --build --preset memcheck -j "$jobs"
tool=$(find "$root/build-memcheck" -type f -name Pressrun -perm -u+x | head -n 1)
[ -n "$tool" ] || { echo "memcheck-render: no Pressrun in build-memcheck" >&2; exit 2; }

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    work=$(cd "$keep" && pwd)
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/kinemora-memcheck-XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi
rm -rf "$work/job"

echo "== the mixed job, written and rendered by the asan tree's test"
# As test.sh runs it, without leak reports. A failing test still leaves its job, which memcheck then renders
# all the same.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    KINEMORA_MIXED_JOB_FOLDER="$work/job" \
    build-test/tests/bin/KinemoraTests --gtest_filter='MixedDocumentRender.*' ||
    echo "memcheck-render: the asan render of the job failed (above); memcheck renders it all the same"
[ -s "$work/job/arguments" ] || { echo "memcheck-render: the test kept no job" >&2; exit 1; }
mapfile -t arguments <"$work/job/arguments"
rm -f "$work/job/Mixed.mov"

echo "== the same job under valgrind's memcheck: $tool"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    valgrind --tool=memcheck --error-exitcode=99 --track-origins=yes --num-callers=40 \
    --leak-check=no --show-leak-kinds=none --errors-for-leak-kinds=none \
    --suppressions="$root/scripts/memcheck-suppressions.supp" --gen-suppressions=all \
    --xml=yes --xml-file="$work/memcheck.xml" --log-file="$work/memcheck.log" \
    "$tool" "${arguments[@]}" </dev/null 2>"$work/tool-stderr.txt" || status=$?
echo "valgrind ended with $status; the tool's last lines:"
tail -n 3 "$work/tool-stderr.txt"

verdict=0
python3 - "$work/memcheck.xml" "$tool" <<'EOF' || verdict=1
import os
import sys
import xml.etree.ElementTree as ElementTree

report, tool = sys.argv[1], os.path.realpath(sys.argv[2])
counted = ("Invalid", "Uninit", "MismatchedFree", "SyscallParam", "FishyValue")


# Our libraries are linked into the tool (and so is what it inlines from system headers).
def ours(frame):
    return os.path.realpath(frame.findtext("obj") or "") == tool


def describe(frame):
    where = frame.findtext("file")
    place = f"{frame.findtext('dir')}/{where}:{frame.findtext('line')}" if where else frame.findtext("obj")
    return f"{'*' if ours(frame) else ' '} {frame.findtext('fn') or '???'} ({place})"


errors = ElementTree.parse(report).getroot().findall("error")
failing, elsewhere = [], {}
for error in errors:
    kind = error.findtext("kind") or ""
    if not kind.startswith(counted):
        continue
    frames = [frame for stack in error.findall("stack")[:1] for frame in stack.findall("frame")]
    if any(ours(frame) for frame in frames):
        failing.append(error)
    else:
        top = frames[0].findtext("obj") if frames else "?"
        elsewhere[top] = elsewhere.get(top, 0) + 1

for error in failing:
    what = error.findtext("what") or error.findtext("xwhat/text")
    print(f"\n{error.findtext('kind')}: {what}")
    stacks = error.findall("stack")
    for frame in stacks[0].findall("frame"):
        print("   ", describe(frame))
    for aux in error.findall("auxwhat") + error.findall("xauxwhat/text"):
        print(f"  {aux.text}")
    for stack in stacks[1:]:
        for frame in stack.findall("frame"):
            print("   ", describe(frame))
for top, count in sorted(elsewhere.items()):
    print(f"outside our code, not failed: {count} in {top}")
print(f"\nmemcheck: {len(failing)} error(s) with a frame of our code (* marks our frames)")
sys.exit(1 if failing else 0)
EOF
grep -q '^Success$' "$work/tool-stderr.txt" || { echo "memcheck-render: the tool did not succeed under valgrind" >&2; exit 1; }
exit "$verdict"
