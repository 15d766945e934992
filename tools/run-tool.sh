#!/usr/bin/env bash
# Builds the sample database and its data source file, then opens the tool on it.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/src/app/talmoran" ]; then
    echo "The tool is not built yet ($build/src/app/talmoran is missing)." >&2
    exit 1
fi
exec "$build/src/app/talmoran"
