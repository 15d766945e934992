#!/usr/bin/env bash
# run.sh BUILD_DIR
# Time from the end of the results writer's run to the first painted screen, and resident
# memory afterwards, for results files of 100,000 and 1,000,000 rows: the results window's
# viewer beside Qt's plain-text editor loading the same file. Goals: 1,000,000 rows on
# screen in at most 0.1 s with resident memory at most 1.5 times the file's size (5,000,000
# rows in at most 0.5 s: bench/endtoend).
# The rows come from a SQLite database (table bench, five columns) on the data source
# BENCH, made once in BUILD_DIR/bench-textview; each run writes QRESULTS.TXT there.
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
bench=$build/bench/textview/textview_bench
work=$build/bench-textview
mkdir -p "$work"

if [ ! -s "$work/bench.db" ] || [ "$work/bench.db" -ot "$0" ]; then
    rm -f "$work/bench.db"
    sqlite3 "$work/bench.db" <<'SQL'
CREATE TABLE bench (id INTEGER PRIMARY KEY, name VARCHAR(50), city VARCHAR(30),
                    amount NUMERIC(15,2), created VARCHAR(26));
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)
INSERT INTO bench SELECT i, 'customer name ' || (i * 7919 % 1000003), 'city ' || (i % 977),
                         (i % 100000) / 100.0, '2026-12-26 10:' || (10 + i % 50) || ':00'
FROM n;
SQL
fi

driver=SQLite3
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
    driver=$(ls /usr/lib/*/odbc/libsqlite3odbc.so /usr/lib/odbc/libsqlite3odbc.so 2>/dev/null | head -n 1)
fi
# StepAPI: the SQLite driver hands out rows one by one instead of holding the whole
# result in memory (170 MiB less at a million rows, no slower), as a server's driver
# streams a large result.
cat > "$work/odbc.ini" <<INI
[BENCH]
Driver   = $driver
Database = $work/bench.db
StepAPI  = 1
INI
export ODBCINI=$work/odbc.ini
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

cd "$work"
for rows in 100000 1000000; do
    for editor in viewer plain; do
        "$bench" "$editor" "$rows" "$work/QRESULTS.TXT"
    done
done
