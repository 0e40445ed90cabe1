#!/usr/bin/env bash
# Installs what is missing, builds the programs (Release) and starts Kinemora with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/bin/Kinemora ]; then
    exec build/bin/Kinemora "$@"
fi

echo
echo "Kinemora itself is not built yet. Programs that exist now:"
for program in build/bin/*; do
    [ -x "$program" ] && echo "    $program    (start it as: $program)"
done
