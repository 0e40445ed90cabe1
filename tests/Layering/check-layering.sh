#!/usr/bin/env bash
# Fails when a layer includes a header of a layer above it. Each line: a folder and the folders it
# may include besides itself.
set -u
root=$1
status=0
allowed() {
    case "$1" in
        Platform/*) echo "Platform" ;;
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
for folder in Platform/* OrbelFoundation Imaging MotionFramework Transitions VireziViruveZurozavoz OrbelApplication UILibrary Pressrun Kinemora Tunesift; do
    [ -d "$root/$folder" ] || continue
    own=${folder%%/*}
    ok=" $own $(allowed "$folder") "
    while IFS= read -r line; do
        file=${line%%:*}
        # Matched in the shell: a process for each of the thousands of include lines takes most of a minute.
        [[ $line =~ \#include\ \"([^/\"]+)/ ]] || continue
        target=${BASH_REMATCH[1]}
        case " $layers " in *" $target "*) ;; *) continue ;; esac
        case "$ok" in *" $target "*) ;; *) echo "$file includes a header of $target, a layer above it: $line"; status=1 ;; esac
    done < <(grep -rn --include='*.h' --include='*.cpp' -E '#include "[^/"]+/' "$root/$folder" | sed "s|$root/||")
done
exit $status
