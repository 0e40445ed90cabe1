#!/usr/bin/env bash
# Fills the rendering check's reference folder: the test photos and the reference document when they are
# missing (drawn by the runner from flat areas, gradients and edges), then every missing reference image,
# rendered by the rendering group with missing references written instead of failing. Existing files are
# kept: delete the references of a transition whose new look is intended, then run this again.
#   make-rendering-references.sh REFERENCE-FOLDER ARTEFACT-FOLDER RUNNER
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 reference-folder artefact-folder runner" >&2
    exit 2
fi
folder=$(realpath -m "$1") artefacts=$2 runner=$3
here=$(dirname "$(realpath "$0")")
mkdir -p "$folder"
export KINEMORA_RENDERING_REFERENCES="$folder"
# As test.sh runs the sanitizer builds: Qt's libraries leak at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
"$here/run-group.sh" rendering-material "$artefacts" 300 "$runner" --rendering-material
KINEMORA_WRITE_RENDERING_REFERENCES=1 "$here/run-group.sh" rendering-references "$artefacts" 900 "$runner" \
    --rendering-check testRendering testReferenceDocument
echo "$(find "$folder" -name '*.png' ! -name '*-rendered.png' | wc -l) reference images," \
     "$(du -sh --exclude='*-rendered.png' "$folder" | cut -f1) in $folder"
