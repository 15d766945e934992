#!/usr/bin/env bash
# run.sh BUILD-DIR
# End to end: F10 in the real query window to the painted results window (endtoend_bench,
# offscreen), beside the engines' own shells writing the same rows to a file
# (sqlite3 -column, psql), for 10,000, 100,000, 1,000,000 and 5,000,000 rows of five
# columns (integer, varchar(20), integer, real, varchar(40)). The four programs take turns
# run after run, so all of them meet the same load on the machine, and the median of the
# runs counts (RUNS=n, default 5; RUNS_5M=n for the 5,000,000 rows, default 3).
# SIZES="10000 100000" picks the row counts. Also prints, for each size, the time from the
# finished results file to the painted window (the viewer's load) and the resident memory
# against the file's size, and the fixed cost of a one-row result once the results window
# has been shown (FIXED=n runs, default 20).
#
# Data sources (written to BUILD-DIR/bench-endtoend/odbc.ini):
#   SQLite      StepAPI = 1           rows are stepped as they are fetched, not all
#                                     read at execution (which would hold the whole
#                                     result in the driver's memory: 170 MiB more at
#                                     1,000,000 rows, no faster)
#   PostgreSQL  UseDeclareFetch = 1   the result streams through a cursor (without it
#                                     the driver holds it all: twice the peak memory
#                                     at 1,000,000 rows, about 5 % faster)
#               Fetch = 10000         rows per round trip (the default of 100 waits on
#                                     the server a hundred times as often: 1.5 times
#                                     as long)
# The SQLite database is made once under BUILD-DIR/bench-endtoend and kept; the
# PostgreSQL server is started for the run under BUILD-DIR/bench-endtoend/pg and stopped
# at the end.
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD-DIR}" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-5}
runs5m=${RUNS_5M:-3}
fixedRuns=${FIXED:-20}
sizes=${SIZES:-10000 100000 1000000 5000000}
for n in "$runs" "$runs5m" "$fixedRuns" $sizes; do
    if ! [[ $n =~ ^[1-9][0-9]*$ ]]; then
        echo "run.sh: RUNS, RUNS_5M, FIXED and SIZES take positive whole numbers" >&2
        exit 2
    fi
done
bench=$build/bench/endtoend/endtoend_bench
work=$build/bench-endtoend
if [ ! -x "$bench" ]; then
    cmake --build "$build" --target endtoend_bench -j 4 >/dev/null
fi
mkdir -p "$work"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

columns="ID INTEGER, NAME VARCHAR(20), GRP INTEGER, SCORE REAL, NOTE VARCHAR(40)"
query() { echo "SELECT ID, NAME, GRP, SCORE, NOTE FROM R$1"; }

# SQLite: one table per size, made once (again when this script is newer).
if [ ! -s "$work/bench.db" ] || [ "$work/bench.db" -ot "$0" ]; then
    echo "making the SQLite tables ..."
    rm -f "$work/bench.db"
    for n in 10000 100000 1000000 5000000; do
        sqlite3 "$work/bench.db" "CREATE TABLE R$n ($columns);
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < $n)
INSERT INTO R$n SELECT I, 'name ' || I, I % 1000, I * 0.25, 'a note about row number ' || I FROM N;"
    done
fi

stop_pg() { "$root/tools/pg-test-server.sh" stop "$work/pg" >/dev/null 2>&1 || true; }
trap stop_pg EXIT
echo "starting PostgreSQL and making its tables ..."
"$root/tools/pg-test-server.sh" start "$work/pg" >/dev/null
# shellcheck disable=SC1091
. "$work/pg/server.env"
export PGHOST PGPORT PGUSER PGDATABASE
for n in $sizes; do
    psql -X -q -v ON_ERROR_STOP=1 -c "CREATE TABLE R$n ($columns);
INSERT INTO R$n SELECT I, 'name ' || I, I % 1000, I * 0.25, 'a note about row number ' || I FROM generate_series(1, $n) I;
ANALYZE R$n;"
done

driver=SQLite3
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
    driver=$(ls /usr/lib/*/odbc/libsqlite3odbc.so /usr/lib/odbc/libsqlite3odbc.so 2>/dev/null | head -n 1)
fi
{
    echo "[BENCHSQL]"
    echo "Driver   = $driver"
    echo "Database = $work/bench.db"
    echo "StepAPI  = 1"
    echo
    # The test server's data source (UseDeclareFetch = 1, Fetch = 10000).
    sed 's/^\[PGTEST\]/[BENCHPG]/' "$work/pg/odbc.ini"
} > "$work/odbc.ini"
export ODBCINI=$work/odbc.ini
cd "$work"

# Wall seconds of a command, its output thrown away.
wall() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}
# The value after a key in a line of endtoend_bench.
field() { awk -v k="$1" '{ for (i = 1; i < NF; ++i) if ($i == k) print $(i + 1) }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
commas() { echo "$1" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'; }
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.3f-%.3f", lo, hi }'; }

# A Markdown table (for the README): medians, the range of the runs in brackets.
echo
echo "| rows | talmoran, SQLite | \`sqlite3 -column\` | ratio | talmoran, PostgreSQL | \`psql\` | ratio | viewer load, SQLite / PostgreSQL | resident / file (MiB) |"
echo "|---|---|---|---|---|---|---|---|---|"
for n in $sizes; do
    count=$runs
    [ "$n" -ge 5000000 ] && count=$runs5m
    : > ours-sqlite.times; : > shell-sqlite.times; : > ours-pg.times; : > shell-pg.times
    : > load-sqlite.times; : > load-pg.times; : > resident.sizes
    for ((i = 0; i < count; ++i)); do
        line=$("$bench" BENCHSQL "$(query "$n")")
        echo "$line" | field paint >> ours-sqlite.times
        echo "$line" | field load >> load-sqlite.times
        echo "$line" | awk '{ for (i = 1; i < NF; ++i) { if ($i == "file") f = $(i + 1); if ($i == "resident") r = $(i + 1) } } END { printf "%.0f %.0f\n", r, f }' >> resident.sizes
        wall sh -c "sqlite3 -column bench.db '$(query "$n")' > shell-sqlite.txt" >> shell-sqlite.times
        line=$("$bench" BENCHPG "$(query "$n")")
        echo "$line" | field paint >> ours-pg.times
        echo "$line" | field load >> load-pg.times
        wall psql -X -P pager=off -c "$(query "$n")" -o shell-pg.txt >> shell-pg.times
    done
    os=$(median < ours-sqlite.times); ss=$(median < shell-sqlite.times)
    op=$(median < ours-pg.times); sp=$(median < shell-pg.times)
    printf "| %s | %.3f s (%s) | %.3f s (%s) | %.2f | %.3f s (%s) | %.3f s (%s) | %.2f | %.3f s / %.3f s | %s |\n" \
        "$(commas "$n")" "$os" "$(range < ours-sqlite.times)" "$ss" "$(range < shell-sqlite.times)" \
        "$(awk -v a="$os" -v b="$ss" 'BEGIN { print a / b }')" \
        "$op" "$(range < ours-pg.times)" "$sp" "$(range < shell-pg.times)" \
        "$(awk -v a="$op" -v b="$sp" 'BEGIN { print a / b }')" \
        "$(median < load-sqlite.times)" "$(median < load-pg.times)" "$(tail -n 1 resident.sizes | tr ' ' /)"
done

echo
for source in BENCHSQL BENCHPG; do
    "$bench" "$source" --fixed "$fixedRuns" | tr ' ' '\n' | tail -n +2 > fixed.times
    echo "one-row result after the results window was shown once, $source: median $(median < fixed.times) s, range $(range < fixed.times) s ($fixedRuns runs)"
done
