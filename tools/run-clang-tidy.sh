#!/usr/bin/env bash
# run-clang-tidy.sh [BUILD [JOBS]]
#
# Runs clang-tidy with the checks of .clang-tidy over the project's sources in src/, tests/
# and bench/ (and the headers there that they include), from the compile database of a
# Clang build (default build-clang, built first: the window layer's sources include headers
# that the build generates). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-clang}
jobs=${2:-$(nproc)}
root=$(pwd)
if [ ! -f "$build/compile_commands.json" ]; then
    echo "run-clang-tidy.sh: no $build/compile_commands.json (build it first: make build-clang)" >&2
    exit 1
fi
command -v run-clang-tidy >/dev/null || {
    echo "run-clang-tidy.sh: run-clang-tidy is not installed (package clang-tidy; make deps)" >&2
    exit 1
}
# Without the colours, the command line of each file and the count of the system headers'
# warnings that clang-tidy leaves out: what remains are the findings.
scope="^$root/(src|tests|bench)/"
if ! run-clang-tidy -quiet -j "$jobs" -p "$build" -header-filter="$scope" "$scope" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g' | { grep -vE '^clang-tidy(-[0-9]+)? |^[0-9]+ warnings? generated\.$' || true; }; then
    echo "run-clang-tidy.sh: clang-tidy findings in src/, tests/ or bench/ (see above)" >&2
    exit 1
fi
echo "run-clang-tidy.sh: no findings in src/, tests/ or bench/"
