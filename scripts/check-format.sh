#!/usr/bin/env bash
# Fails when a C++ file (tracked, or new and not ignored) differs from the layout of .clang-format, naming the files.
# With --fix, rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "error: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

# Files deleted but not yet committed are skipped.
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.hpp' | grep -v '^third_party/' |
    while read -r file; do [ -f "$file" ] && echo "$file"; done)
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 40 clang-format -i
    exit 0
fi

unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$unformatted" ]; then
    echo "error: these files differ from .clang-format (scripts/check-format.sh --fix rewrites them):" >&2
    echo "$unformatted" | sort | sed 's/^/    /' >&2
    exit 1
fi
