#!/usr/bin/env bash
# run.sh BUILD-DIR
# Times CLIDatabase::runQueryToFile writing a 1,000,000-row result (integer, varchar(20),
# integer, real, varchar(40)) into a results file, from SQLite and from PostgreSQL, beside
# the engines' own shells writing the same query to a file (sqlite3 -column, psql), in the
# same run. Each runs five times (RUNS=n changes that), in turn with its shell, and the best
# time counts: on a shared machine single runs vary by a third. Prints the times, the ratios
# (ours / shell; the goal is at most 1.0) and the peak memory of each program.
# A PostgreSQL server of its own is started under BUILD-DIR/bench-database/pg and stopped
# at the end. ROWS=n changes the row count. The SQLite data source reads rows as they are
# fetched (StepAPI=1); the PostgreSQL one streams through a cursor (UseDeclareFetch=1) of
# 10,000 rows per fetch, so neither holds the whole result; the shells do.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$build" && pwd)
rows=${ROWS:-1000000}
runs=${RUNS:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "run.sh: RUNS must be a positive whole number" >&2
    exit 2
fi
bench="$build/bench/database/database_bench"
work="$build/bench-database"
if [ ! -x "$bench" ]; then
    cmake --build "$build" --target database_bench -j 4 >/dev/null
fi
mkdir -p "$work"

query="SELECT ID, NAME, GRP, SCORE, NOTE FROM BIG"
stop_pg() { "$root/tools/pg-test-server.sh" stop "$work/pg" >/dev/null 2>&1 || true; }
trap stop_pg EXIT

echo "preparing $rows rows in SQLite and PostgreSQL ..."
rm -f "$work/big.db"
sqlite3 "$work/big.db" "CREATE TABLE BIG (ID INTEGER, NAME VARCHAR(20), GRP INTEGER, SCORE REAL, NOTE VARCHAR(40));
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < $rows)
INSERT INTO BIG SELECT I, 'name ' || I, I % 1000, I * 0.25, 'a note about row number ' || I FROM N;"

"$root/tools/pg-test-server.sh" start "$work/pg" >/dev/null
# shellcheck disable=SC1091
. "$work/pg/server.env"
export PGHOST PGPORT PGUSER PGDATABASE
psql -X -q -v ON_ERROR_STOP=1 -c "CREATE TABLE BIG (ID INTEGER, NAME VARCHAR(20), GRP INTEGER, SCORE REAL, NOTE VARCHAR(40));
INSERT INTO BIG SELECT I, 'name ' || I, I % 1000, I * 0.25, 'a note about row number ' || I FROM generate_series(1, $rows) I;
ANALYZE BIG;"

{
    echo "[BENCHSQL]"
    echo "Driver   = SQLite3"
    echo "Database = $work/big.db"
    echo "StepAPI  = 1"
    echo
    # The test server's data source: psqlODBC streams through a cursor, 10,000 rows per
    # round trip (UseDeclareFetch = 1, Fetch = 10000).
    cat "$work/pg/odbc.ini"
} > "$work/odbc.ini"
export ODBCINI="$work/odbc.ini"

# One timed run: prints the wall time in seconds and the peak memory in KB (0 when the
# time program, Debian package "time", is missing).
timed() {
    if [ -x /usr/bin/time ]; then
        { /usr/bin/time -f "%e %M" "$@" >/dev/null; } 2>&1 | tail -n 1
    else
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        awk -v ns=$((end - start)) 'BEGIN { printf "%.2f 0\n", ns / 1e9 }'
    fi
}

# Runs two commands in turn, RUNS times each, so both meet the same load on the machine;
# prints the best run of each ("seconds kilobytes"), the first on line 1, the second on line 2.
best_of_runs_each() {
    local ours=$1 shell=$2 bestOurs="" bestShell="" line i
    for ((i = 0; i < runs; ++i)); do
        line=$(timed sh -c "$ours")
        if [ -z "$bestOurs" ] || awk "BEGIN { exit !(${line% *} < ${bestOurs% *}) }"; then bestOurs=$line; fi
        line=$(timed sh -c "$shell")
        if [ -z "$bestShell" ] || awk "BEGIN { exit !(${line% *} < ${bestShell% *}) }"; then bestShell=$line; fi
    done
    echo "$bestOurs"
    echo "$bestShell"
}

mapfile -t sqlite_times < <(best_of_runs_each "'$bench' BENCHSQL '$query' '$work/ours-sqlite.txt' >/dev/null" \
    "sqlite3 -column '$work/big.db' '$query' > '$work/shell-sqlite.txt'")
mapfile -t pg_times < <(best_of_runs_each "'$bench' PGTEST '$query' '$work/ours-pg.txt' >/dev/null" \
    "psql -X -P pager=off -c '$query' -o '$work/shell-pg.txt'")
ours_sqlite=${sqlite_times[0]}
shell_sqlite=${sqlite_times[1]}
ours_pg=${pg_times[0]}
shell_pg=${pg_times[1]}

report() {
    local name=$1 ours=$2 shell=$3 ourFile=$4 shellFile=$5
    awk -v n="$name" -v o="${ours% *}" -v om="${ours#* }" -v s="${shell% *}" -v sm="${shell#* }" \
        -v ob="$(stat -c %s "$ourFile")" -v sb="$(stat -c %s "$shellFile")" 'BEGIN {
        printf "%-10s ours %6.2f s %8.1f MB file %6.1f MB peak | shell %6.2f s %8.1f MB file %6.1f MB peak | ratio %.2f\n",
               n, o, ob / 1e6, om / 1024, s, sb / 1e6, sm / 1024, o / s }'
}
echo
echo "$rows rows: runQueryToFile against the engine's own shell (best of $runs)"
report SQLite "$ours_sqlite" "$shell_sqlite" "$work/ours-sqlite.txt" "$work/shell-sqlite.txt"
report PostgreSQL "$ours_pg" "$shell_pg" "$work/ours-pg.txt" "$work/shell-pg.txt"
