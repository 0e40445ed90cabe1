#!/usr/bin/env bash
# Installs the build into a temporary prefix as `cmake --install` does for a user, then checks what the
# desktop needs of it: the render tool starts from there and finds its plug-in folder, the desktop entry
# validates and names an installed program, icon and document type, and the document type's XML is well
# formed and lists every suffix the program opens.
# Usage: check-desktop-install.sh <source folder> <build folder> <cmake>
set -euo pipefail
source_folder=$1
build_folder=$2
cmake_program=$3

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for tool in desktop-file-validate xmllint; do
    command -v "$tool" > /dev/null || fail "$tool is missing (packages.txt lists its package)"
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/kinemora-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
"$cmake_program" --install "$build_folder" --prefix "$prefix" > "$prefix.log" 2>&1 \
    || { cat "$prefix.log" >&2; rm -f "$prefix.log"; fail "cmake --install"; }
rm -f "$prefix.log"

programs=$prefix/lib/kinemora/bin
for program in Kinemora Pressrun Tunesift; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
    [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$programs/$program")" ] \
        || fail "bin/$program does not lead to lib/kinemora/bin/$program"
done
[ -x "$programs/relaunch" ] || fail "relaunch is not beside the programs"
[ -d "$prefix/lib/kinemora/PlugIns" ] || fail "the plug-in folder lib/kinemora/PlugIns is missing"

# The render tool started through its link: a render command without a document is refused on its protocol
# (standard output), after it has named the plug-in folder it reads on its log (standard error).
set +e
# A sanitizer build's leak report at exit is not this check's concern.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} QT_QPA_PLATFORM=offscreen timeout 120 "$prefix/bin/Pressrun" render > "$prefix/out.txt" 2> "$prefix/err.txt" < /dev/null
status=$?
set -e
[ "$status" -eq 1 ] || { cat "$prefix/err.txt" >&2; fail "the installed Pressrun ended with $status, not 1"; }
grep -qx "No in file specified." "$prefix/out.txt" || { cat "$prefix/out.txt" >&2; fail "Pressrun's answer"; }
grep -qF "\"$(readlink -f "$prefix")/lib/kinemora/PlugIns\"" "$prefix/err.txt" \
    || { cat "$prefix/err.txt" >&2; fail "Pressrun does not read the installed plug-in folder"; }

entry=$prefix/share/applications/kinemora.desktop
[ -f "$entry" ] || fail "no desktop entry share/applications/kinemora.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report" >&2; fail "desktop-file-validate"; }
[ -z "$report" ] || { echo "$report" >&2; fail "desktop-file-validate has remarks"; }

value() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(value Exec)
[ "$exec_line" = "\"$prefix/bin/Kinemora\" %F" ] || fail "Exec=$exec_line does not start the installed program"
icon=$(value Icon)
ls "$prefix"/share/icons/hicolor/*/apps/"$icon".png > /dev/null 2>&1 || fail "no installed icon named $icon"

types=$prefix/share/mime/packages/kinemora.xml
xmllint --noout "$types" || fail "the document type's XML is not well formed"
declared=$(xmllint --xpath "//*[local-name()='mime-type']/@type" "$types" | sed 's/.*type="\([^"]*\)".*/\1/')
IFS=';' read -r -a entry_types <<< "$(value MimeType)"
for type in "${entry_types[@]}"; do
    grep -qx "$type" <<< "$declared" || fail "the entry's type $type is not declared in $types"
done

# Every suffix of the program's open filter (Kinemora/Shell/Application.cpp) is a glob of the type.
globs=$(xmllint --xpath "//*[local-name()='glob']/@pattern" "$types" | sed 's/.*pattern="\*\.\([^"]*\)".*/\1/' | sort)
filter=$(grep -o 'setDocumentNameFilter(.*' "$source_folder/Kinemora/Shell/Application.cpp" \
    | sed 's/.*(\(\*\.[^)]*\)).*/\1/')
[ -n "$filter" ] || fail "the program's open filter was not found"
suffixes=$(tr ' ' '\n' <<< "$filter" | sed 's/^\*\.//' | sort)
[ "$globs" = "$suffixes" ] || fail "the type's globs ($(echo $globs)) differ from the suffixes the program opens ($(echo $suffixes))"

echo "installed into a temporary prefix: programs, plug-in folder, desktop entry, icon and document type checked"
