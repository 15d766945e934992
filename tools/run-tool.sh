#!/usr/bin/env bash
# Opens the tool on the embedded sample database: builds the sample SQLite
# database and a data source file naming it SAMPLE in the run folder .run/,
# points the ODBC driver manager at that file and starts the tool there, so
# that the results file QRESULTS.TXT is written into .run/ as well.
# Usage: tools/run-tool.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in
    /*) ;;
    *) build="$root/$build" ;;
esac
tool="$build/src/app/talmoran"
if [ ! -x "$tool" ]; then
    echo "The tool is not built yet ($tool is missing)." >&2
    exit 1
fi

run_dir="$root/.run"
mkdir -p "$run_dir"
"$root/tools/make-sample.sh" "$run_dir"

export ODBCINI="$run_dir/odbc.ini"
cd "$run_dir"
exec "$tool"
