#!/usr/bin/env bash
# make-sample.sh DIR
# Creates DIR/sample.db from sample/sample.sql (with the sqlite3 shell) and DIR/odbc.ini
# with the data source SAMPLE on it, through the SQLite3 ODBC driver (StepAPI=1: rows are
# read one by one as they are fetched, not all at execution, which saves holding the
# whole result in memory at no cost in time): the driver name
# SQLite3 when the system's odbcinst.ini registers it, else the driver library's path.
# Start the tool with ODBCINI=DIR/odbc.ini to see SAMPLE in its database list.
# The database is made anew on every call.
set -euo pipefail
dir=${1:?usage: make-sample.sh DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

rm -f "$dir/sample.db"
sqlite3 "$dir/sample.db" < "$root/sample/sample.sql"

driver=SQLite3
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
    driver=$(ls /usr/lib/*/odbc/libsqlite3odbc.so /usr/lib/odbc/libsqlite3odbc.so 2>/dev/null | head -n 1 || true)
    if [ -z "$driver" ]; then
        echo "make-sample.sh: the SQLite3 ODBC driver (libsqliteodbc) is not installed" >&2
        exit 1
    fi
fi

cat > "$dir/odbc.ini" <<INI
[SAMPLE]
Description = Sample database of the query tool
Driver      = $driver
Database    = $dir/sample.db
StepAPI     = 1
INI
