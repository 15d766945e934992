#!/usr/bin/env bash
# check-format.sh [--fix]
#
# Checks that every C++ source of the project matches .clang-format: lists each file that
# does not, with the lines clang-format would change, and fails. With --fix, formats them
# in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
    echo "check-format.sh: clang-format is not installed (make deps)" >&2
    exit 1
}
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.hpp' | sort)
if [ "${1:-}" = --fix ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "check-format.sh: the files above do not match .clang-format (tools/check-format.sh --fix)" >&2
    exit 1
fi
echo "check-format.sh: ${#files[@]} files match .clang-format"
