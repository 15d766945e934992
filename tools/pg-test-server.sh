#!/usr/bin/env bash
# pg-test-server.sh start DIR | stop DIR
#
# A PostgreSQL server of the tests' own, on loopback, one per DIR (the tests pass
# BUILD/pgtest, so two build dirs get two servers). CTest runs "start" and "stop" as the
# setup and cleanup of the fixture "postgres": a test that needs the server names
# FIXTURES_REQUIRED postgres and finds, after start:
#
#   DIR/odbc.ini    a data source file with the psqlODBC data source PGTEST (driver
#                   "PostgreSQL ANSI", Servername 127.0.0.1, the port, database
#                   talmoran_test, user postgres, no password, UseDeclareFetch=1
#                   and Fetch=10000 so large results stream, 10,000 rows per round
#                   trip). Point ODBCINI at it.
#   DIR/server.env  shell assignments PGHOST=127.0.0.1 PGPORT=... PGUSER=postgres
#                   PGDATABASE=talmoran_test PGDATA=... for psql and scripts.
#
# start: makes a data directory of its own (initdb, trust authentication on loopback
# only), picks a free loopback port, starts the server and creates the database
# talmoran_test. PostgreSQL refuses to run as root: as root the server runs as the
# system user postgres (created when missing) and the data directory lies in /tmp so
# that user can reach it wherever DIR is. A server left running from an earlier start
# on the same DIR is stopped first.
# stop: stops the server and removes its data directory, DIR/odbc.ini and DIR/server.env.
set -euo pipefail

command=${1:-}
dir=${2:-}
if [ -z "$command" ] || [ -z "$dir" ]; then
    echo "usage: pg-test-server.sh start|stop DIR" >&2
    exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$bin" ] || [ ! -x "$bin/pg_ctl" ]; then
    echo "pg-test-server.sh: PostgreSQL server binaries not found (package postgresql)" >&2
    exit 1
fi

# Runs a server program as the user the server runs as.
as_server_user() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

stop_server() {
    [ -f "$dir/server.env" ] || return 0
    local PGDATA="" PGPORT=""
    # shellcheck disable=SC1091
    . "$dir/server.env"
    if [ -n "$PGDATA" ] && [ -d "$PGDATA" ]; then
        as_server_user "$bin/pg_ctl" -D "$PGDATA" -m fast -w -t 30 stop >/dev/null 2>&1 || true
        rm -rf "$(dirname "$PGDATA")"
    fi
    rm -f "$dir/server.env" "$dir/odbc.ini"
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start_server() {
    stop_server
    if [ "$(id -u)" -eq 0 ] && ! id postgres >/dev/null 2>&1; then
        useradd --system --user-group --home-dir /var/lib/postgresql --shell /bin/bash postgres
    fi
    local base
    base=$(mktemp -d /tmp/talmoran-pgtest.XXXXXX)
    chmod 700 "$base"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$base"
    local data="$base/data"
    as_server_user "$bin/initdb" -D "$data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$base/initdb.log" 2>&1 ||
        as_server_user "$bin/initdb" -D "$data" -U postgres -A trust -E UTF8 --locale=C >"$base/initdb.log" 2>&1 || {
        cat "$base/initdb.log" >&2
        rm -rf "$base"
        return 1
    }

    local port started=no
    for _ in $(seq 1 20); do
        port=$((20000 + RANDOM % 40000))
        port_in_use "$port" && continue
        if as_server_user "$bin/pg_ctl" -D "$data" -l "$base/server.log" -w -t 60 \
            -o "-c listen_addresses=127.0.0.1 -p $port -k $base -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
            start >/dev/null 2>&1; then
            started=yes
            break
        fi
    done
    if [ "$started" != yes ]; then
        echo "pg-test-server.sh: the server did not start" >&2
        cat "$base/server.log" >&2 || true
        rm -rf "$base"
        return 1
    fi

    cat > "$dir/server.env" <<ENV
PGHOST=127.0.0.1
PGPORT=$port
PGUSER=postgres
PGDATABASE=talmoran_test
PGDATA=$data
ENV
    "$bin/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -q -v ON_ERROR_STOP=1 \
        -c "CREATE DATABASE talmoran_test" >/dev/null

    local driver="PostgreSQL ANSI"
    if ! odbcinst -q -d -n "$driver" >/dev/null 2>&1; then
        driver=$(ls /usr/lib/*/odbc/psqlodbca.so 2>/dev/null | head -n 1 || true)
        if [ -z "$driver" ]; then
            echo "pg-test-server.sh: psqlODBC (odbc-postgresql) is not installed" >&2
            return 1
        fi
    fi
    # UseDeclareFetch: the result streams through a cursor, so the driver holds one block of
    # Fetch rows, not the whole result (half the peak memory at a million rows, for about 5 %
    # more time). Fetch: rows per round trip; psqlODBC's default of 100 waits on the server
    # so often that a million rows take about 1.5 times as long.
    # A block costs the driver about Fetch times a row's size in memory, and a row that fails
    # on the server takes the rows before it in its block with it.
    cat > "$dir/odbc.ini" <<INI
[PGTEST]
Description     = PostgreSQL test server
Driver          = $driver
Servername      = 127.0.0.1
Port            = $port
Database        = talmoran_test
Username        = postgres
Password        =
UseDeclareFetch = 1
Fetch           = 10000
INI
    echo "PostgreSQL test server on 127.0.0.1:$port ($dir/odbc.ini)"
}

case "$command" in
start) start_server ;;
stop) stop_server ;;
*)
    echo "usage: pg-test-server.sh start|stop DIR" >&2
    exit 2
    ;;
esac
