#!/usr/bin/env bash
# run.sh BUILD-DIR
# Times the database list that Connect shows (CLIDatabase::getDatabaseList) over user data
# source files of 1,000, 10,000 and 40,000 data sources (SIZES="n ..." changes that), beside
# the driver manager's own listing tool, odbcinst -q -s, listing the same files. Each
# lists RUNS times (default 5): the tool in one process (its first listing and the best),
# odbcinst as a process each time (best run). Goal: 10,000 data sources in at most 0.1 s,
# the time growing in step with the file (the last column, per 1,000 data sources, stays
# level). The files are made under BUILD-DIR/bench-directory.
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD-DIR}" && pwd)
runs=${RUNS:-5}
sizes=${SIZES:-"1000 10000 40000"}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "run.sh: RUNS must be a positive whole number" >&2
    exit 2
fi
bench=$build/bench/directory/directory_bench
work=$build/bench-directory
if [ ! -x "$bench" ]; then
    cmake --build "$build" --target directory_bench -j 4 >/dev/null
fi
mkdir -p "$work/sys"
# The system folder holds the drivers file for the type column and an empty system data
# source file, so that neither program reads the machine's own data sources.
if [ -r /etc/odbcinst.ini ]; then cp /etc/odbcinst.ini "$work/sys/odbcinst.ini"; else : >"$work/sys/odbcinst.ini"; fi
: >"$work/sys/odbc.ini"
export ODBCSYSINI="$work/sys"

# Seconds of the fastest of RUNS runs of a command.
best_seconds() {
    local best="" start end i
    for ((i = 0; i < runs; ++i)); do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        if [ -z "$best" ] || ((end - start < best)); then best=$((end - start)); fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

printf '%-12s %-10s %-8s %-13s %-12s %-14s %-8s %s\n' "sources" "file" "lines" "talmoran 1st" "talmoran" \
    "odbcinst -q -s" "ratio" "talmoran per 1,000"
for n in $sizes; do
    file="$work/odbc-$n.ini"
    if [ ! -s "$file" ] || [ "$file" -ot "$0" ]; then
        awk -v n="$n" 'BEGIN {
            for (i = 1; i <= n; ++i)
                printf "[D%07d]\nDescription = data source number %d\nDriver      = SQLite3\nDatabase    = /srv/db/d%07d.db\nStepAPI     = 1\n\n", i, i, i
        }' >"$file"
    fi
    export ODBCINI="$file"
    result=$("$bench" "$runs")
    lines=$(sed -n 's/.*lines=\([0-9]*\).*/\1/p' <<<"$result")
    first=$(sed -n 's/.*first=\([0-9.]*\).*/\1/p' <<<"$result")
    ours=$(sed -n 's/.*best=\([0-9.]*\).*/\1/p' <<<"$result")
    theirs=$(best_seconds odbcinst -q -s)
    kib=$(($(stat -c %s "$file") / 1024))
    awk -v n="$n" -v kib="$kib" -v lines="$lines" -v first="$first" -v ours="$ours" -v theirs="$theirs" 'BEGIN {
        printf "%-12s %-10s %-8s %-13s %-12s %-14s %-8.2f %.4f s\n", n, kib " KiB", lines, first " s", ours " s",
               theirs " s", ours / theirs, ours * 1000 / n
    }'
done
