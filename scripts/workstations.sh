#!/usr/bin/env bash
# Several workstations on one database: starts a private Firebird server on the loopback
# (its own configuration, security database, lock folder and port; stopped at the end),
# makes the database and a database user of the laboratory's own through it with
# lomira-makedb, then lets two writers and a reader work on it as that user at once for a
# bounded number of rounds, and proves: no write lost, every new
# study under its own id, the losing writer told of the conflict, the reader's list
# brought up to date, every study whole.
# Usage: scripts/workstations.sh WRITER [ROUNDS]
#   WRITER is the test build's lomira-study-writer; its folder also holds lomira-makedb.
set -euo pipefail
writer=$(realpath "${1:?usage: workstations.sh WRITER [ROUNDS]}")
rounds=${2:-30}
makedb="$(dirname "$writer")/lomira-makedb"
studies=3
engine=/usr/lib/x86_64-linux-gnu/firebird/3.0
server_binary=/usr/sbin/firebird
[ -x "$server_binary" ] || { echo "workstations: $server_binary missing (package firebird3.0-server)" >&2; exit 1; }
work=$(mktemp -d /tmp/lomira-server.XXXXXX)
server=
stop() {
  # SIGKILL: the clients' Firebird library catches SIGTERM and would keep them, and this
  # wait, alive; everything the server wrote lies in the work folder removed below.
  kill -9 $(jobs -p) 2>/dev/null || true
  if [ -n "$server" ]; then kill -9 "$server" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
fail() {
  echo "workstations: $*" >&2
  for f in "$work"/*.log "$work"/*.err; do [ -f "$f" ] && { echo "== $f" >&2; tail -5 "$f" >&2; }; done
  exit 1
}

# The server's own root: the engine's modules copied (it loads none from outside its root)
# and a configuration of our own.
root="$work/root"
mkdir -p "$root" "$work/lock" "$work/data"
cp -r "$engine/plugins" "$engine/intl" "$engine/firebird.msg" "$engine/plugins.conf" "$root/"
touch "$root/databases.conf"
port=$((30000 + RANDOM % 20000))
password="test-$RANDOM$RANDOM"
cat >"$root/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $work/security3.fdb
UdfAccess = None
CONF
# Its security database, with the administrator's password of this run only.
FIREBIRD="$root" FIREBIRD_LOCK="$work/lock" isql-fb -q -user SYSDBA <<SQL >"$work/security.err" 2>&1 || fail "no security database"
CREATE DATABASE '$work/security3.fdb';
CREATE USER SYSDBA PASSWORD '$password' USING PLUGIN Srp;
COMMIT;
SQL
FIREBIRD="$root" FIREBIRD_LOCK="$work/lock" setsid "$server_binary" >"$work/server.log" 2>&1 &
server=$!
for ((i = 0; i < 100; i++)); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || fail "the server did not start"
  sleep 0.1
done

# The clients: the program's own embedded engine stays out of it.
export FIREBIRD_LOCK="$work/client-lock"
mkdir -p "$FIREBIRD_LOCK"
db="127.0.0.1/$port:$work/data/lomira.baza"
# The database and the laboratory's own user, as a laboratory makes them; everything after
# runs as that user, which proves its rights suffice for writing and reading studies.
user_password="lab-$RANDOM$RANDOM"
ISC_USER=SYSDBA ISC_PASSWORD="$password" LOMIRA_HASLO_UZYTKOWNIKA="$user_password" \
  "$makedb" --uzytkownik laboratorium "$db" 2>"$work/makedb.err" ||
  fail "lomira-makedb through the server failed"
# Made again for the existing database, it takes a new password from the standard input.
user_password="$user_password-2"
ISC_USER=SYSDBA ISC_PASSWORD="$password" "$makedb" --uzytkownik laboratorium \
  --tylko-uzytkownik "$db" <<<"$user_password" 2>"$work/makedb-user.err" ||
  fail "lomira-makedb did not give the existing user a new password"
export LOMIRA_TEST_USER=LABORATORIUM LOMIRA_TEST_PASSWORD="$user_password"
"$writer" seed "$db" "$studies" 2>"$work/seed.err" || fail "seed failed"

"$writer" list "$db" 240 "$work/stop-reader" >"$work/reader.log" 2>"$work/reader.err" &
reader=$!
# Connecting may take a writer longer than all its writes, so both wait at a start line,
# which is given once the reader has listed the studies before any write too.
start="$work/start-writers"
"$writer" write "$db" "$studies" "$rounds" "" "$start" >"$work/writer-1.log" 2>"$work/writer-1.err" &
first=$!
"$writer" write "$db" "$studies" "$rounds" "" "$start" >"$work/writer-2.log" 2>"$work/writer-2.err" &
second=$!
for ((i = 0; i < 600; i++)); do
  [ "$(cat "$work"/writer-*.log | grep -c '^ready')" -eq 2 ] && grep -q '^list' "$work/reader.log" && break
  sleep 0.1
done
touch "$start"
wait "$first" || fail "writer 1 failed"
wait "$second" || fail "writer 2 failed"
# One more refresh period for the reader, then it stops. It is stopped through a file, not a
# signal: the Firebird client library catches SIGTERM and the reader would go on.
sleep 0.3
touch "$work/stop-reader"
wait "$reader" || fail "the reader failed"

"$writer" check "$db" "$studies" >"$work/versions.log" 2>"$work/check.err" || fail "a study is not whole"
stored=$(awk '{s += $2} END {print s}' "$work/versions.log")
writes=$(awk '/^writes/ {s += $2} END {print s}' "$work"/writer-*.log)
refused=$(awk '/^writes/ {s += $4} END {print s}' "$work"/writer-*.log)
# Every write that went through raised one study's version by one.
[ "$stored" -eq "$writes" ] || fail "$writes writes went through, but the versions add up to $stored"
[ "$refused" -gt 0 ] || fail "no write was refused: the writers never met"
if grep '^refused' "$work"/writer-*.log | grep -qv 'na innym stanowisku'; then
  fail "a write was refused for another reason than the conflict"
fi
new_ids=$(cat "$work"/writer-*.log | awk '/^new/ {print $2}')
[ "$(sort <<<"$new_ids" | uniq -d)" = "" ] || fail "an id was given twice: $new_ids"
total=$((studies + $(wc -l <<<"$new_ids")))
last_list=$(awk '/^list/ {n = $2} END {print n}' "$work/reader.log")
[ "$last_list" -eq "$total" ] || fail "the reader's list shows $last_list studies, the database holds $total"
[ "$(grep -c '^list' "$work/reader.log")" -gt 1 ] || fail "the reader's list was never refreshed"
echo "workstations: $writes writes, $refused refused by the conflict check, $total studies" \
  "under distinct ids, the reader's list refreshed $(grep -c '^list' "$work/reader.log") times"
