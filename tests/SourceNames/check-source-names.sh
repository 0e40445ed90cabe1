#!/usr/bin/env bash
# Compiles a probe that prints its own source name from a build folder beside the checkout, the source
# path relative to that folder as ccache (base folder at the checkout) hands it to the compiler, with the
# path options the build computes for that folder; the name must start at the source root.
set -eu
root=$1
compiler=$2
cmake=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$root" "$work/kinemora"
mkdir "$work/build"
mapfile -t maps < <("$cmake" -DSOURCE_DIR="$work/kinemora" -DBINARY_DIR="$work/build" \
    -P "$root/cmake/KinemoraSourcePaths.cmake")
cd "$work/build"
"$compiler" -std=c++17 "${maps[@]}" -I../kinemora -o probe ../kinemora/tests/SourceNames/SourceNameProbe.cpp
name=$(./probe)
echo "source name: $name"
[ "$name" = "tests/SourceNameProbe" ]
