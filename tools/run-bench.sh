#!/usr/bin/env bash
# Runs every benchmark that has a run script under bench/<area>/run.sh.
set -euo pipefail
build=${1:-build}
for script in bench/*/run.sh; do
    [ -x "$script" ] || continue
    echo "== $script"
    "$script" "$build"
done
