#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it. Each line of allowed(): a folder and the
# folders it may include besides itself.
set -u
root=$1
allowed() {
    case "$1" in
        Platform) echo "Platform" ;;
        OrbelFoundation) echo "Platform" ;;
        Imaging) echo "Platform OrbelFoundation" ;;
        MotionFramework) echo "Platform OrbelFoundation Imaging" ;;
        Transitions) echo "Platform OrbelFoundation Imaging MotionFramework" ;;
        VireziViruveZurozavoz) echo "Platform OrbelFoundation Imaging MotionFramework Transitions" ;;
        OrbelApplication|UILibrary) echo "Platform OrbelFoundation Imaging OrbelApplication UILibrary" ;;
        Pressrun) echo "Platform OrbelFoundation Imaging MotionFramework Transitions VireziViruveZurozavoz" ;;
        Kinemora) echo "Platform OrbelFoundation Imaging MotionFramework Transitions VireziViruveZurozavoz OrbelApplication UILibrary" ;;
        Tunesift) echo "Platform" ;;
    esac
}
layers="OrbelFoundation Imaging MotionFramework Transitions VireziViruveZurozavoz OrbelApplication UILibrary Pressrun Kinemora Tunesift Platform"
cd "$root" || exit 2
status=0
for folder in $layers; do
    [ -d "$folder" ] || continue
    # One grep and one awk a layer: "file:line:#include "Target/...".
    grep -rn --include='*.h' --include='*.cpp' -E '#include "[^/"]+/' "$folder" |
        awk -v ok=" $folder $(allowed "$folder") " -v layers=" $layers " '
            {
                target = $0
                sub(/^[^#]*#include "/, "", target)
                sub(/\/.*/, "", target)
                if (index(layers, " " target " ") && !index(ok, " " target " ")) {
                    split($0, parts, ":")
                    print parts[1] " includes a header of " target ", a layer above it: " $0
                    bad = 1
                }
            }
            END { exit bad }' || status=1
done
exit $status
