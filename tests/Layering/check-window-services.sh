#!/usr/bin/env bash
# Fails when a view, mouse tracker or inspector pane includes the document window's header: those reach
# their window through Kinemora/Window/DocumentWindowServices.h.
set -u
root=$1
cd "$root" || exit 2
folders="Kinemora/Timeline Kinemora/Editors Kinemora/Preview Kinemora/Inspector"
for folder in $folders; do
    [ -d "$folder" ] || { echo "no folder $folder under $root"; exit 2; }
done
# shellcheck disable=SC2086
if grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^">]*/)?DocumentWindow\.h[">]' $folders; then
    echo "the lines above include the document window's header; include Kinemora/Window/DocumentWindowServices.h"
    exit 1
fi
exit 0
