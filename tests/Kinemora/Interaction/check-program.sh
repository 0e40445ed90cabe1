#!/usr/bin/env bash
# The shipped program holds none of the interaction checks: it neither links Qt Test nor has a symbol of
# the checks' fixture.
#   check-program.sh PROGRAM
set -uo pipefail
program=$1
if ldd "$program" | grep -q 'libQt5Test'; then
    echo "$program links Qt Test"
    exit 1
fi
if nm -C "$program" | grep -q 'KinemoraTest'; then
    echo "$program has symbols of the interaction checks"
    exit 1
fi
echo "$program holds none of the interaction checks"
