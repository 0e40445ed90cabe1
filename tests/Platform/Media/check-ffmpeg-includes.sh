#!/usr/bin/env bash
# Fails when FFmpeg's headers or the private boundary over them (Platform/Media/FFmpeg/) are included
# anywhere but in Platform/Media's .cpp files and the boundary's own headers.
set -u
cd "$1" || exit 2
status=0
folders=$(ls -d Platform OrbelFoundation Imaging MotionFramework Transitions VireziViruveZurozavoz OrbelApplication \
    UILibrary Pressrun Kinemora Tunesift 2>/dev/null)
while IFS= read -r line; do
    case "${line%%:*}" in
        Platform/Media/FFmpeg/*|Platform/Media/*.cpp) ;;
        *) echo "FFmpeg outside Platform/Media's sources: $line"; status=1 ;;
    esac
done < <(grep -rnE --include='*.h' --include='*.cpp' '#include *[<"](libav|libsw|Platform/Media/FFmpeg/)' $folders)
exit $status
