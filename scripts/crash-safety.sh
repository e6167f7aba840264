#!/usr/bin/env bash
# Kills a process writing studies with kill -9 at random moments, KILLS times (default 100),
# and after every kill proves the database sound (gfix -v -full) and every study whole:
# its old or its new version, never a mixture of the two.
# The kills are shared among LANES databases (default 2) killed side by side, since a
# round mostly waits for the engine to start and to write.
# Usage: scripts/crash-safety.sh WRITER [KILLS [LANES]]
#   WRITER is the test build's lomira-study-writer; its folder also holds lomira-makedb.
set -euo pipefail
writer=$(realpath "${1:?usage: crash-safety.sh WRITER [KILLS [LANES]]}")
kills=${2:-100}
lanes=${3:-2}
makedb="$(dirname "$writer")/lomira-makedb"
studies=5
work=$(mktemp -d /tmp/lomira-crash.XXXXXX)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# One database killed `count` times; prints the validations with warnings only and those
# whose errors a sweep cleared.
lane() {
  local dir=$1 count=$2 pid= previous= warnings=0 swept=0 kill log validation
  fail() {
    echo "crash-safety: $*" >&2
    for f in "$dir"/log-* "$dir"/err; do
      [ -f "$f" ] && { echo "== $f" >&2; tail -5 "$f" >&2; }
    done
    [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
    exit 1
  }
  mkdir -p "$dir/lock"
  # A lock folder of its own: the embedded engine's locks die with the killed process.
  export FIREBIRD_LOCK="$dir/lock"
  local db="$dir/lomira.baza"
  "$makedb" "$db"
  "$writer" seed "$db" "$studies"
  for ((kill = 1; kill <= count; kill++)); do
    log="$dir/log-$kill"
    # The writer first checks what the previous one left, then writes until killed.
    "$writer" write "$db" "$studies" 0 $previous >"$log" 2>"$dir/err" &
    pid=$!
    until grep -q '^writing' "$log" 2>/dev/null; do
      kill -0 "$pid" 2>/dev/null || fail "writer $kill ended before writing: $(cat "$dir/err")"
      sleep 0.02
    done
    # A random moment within the next few writes.
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    validation=$(gfix -v -full -user SYSDBA "$db" 2>&1) || fail "gfix failed after kill $kill: $validation"
    # A killed engine may leave pointer-page warnings (a full flag not yet set), which
    # later writes repair. The engine's validation also takes an index lacking the entry
    # of a deleted, committed record chain for an error, though that chain is garbage
    # (fixed in later engines): such an error must go once a sweep has removed the garbage.
    # Any error that stays fails.
    if grep -Eiq 'errors[[:space:]]*:' <<<"$validation"; then
      gfix -sweep -user SYSDBA "$db" || fail "sweep failed after kill $kill"
      validation=$(gfix -v -full -user SYSDBA "$db" 2>&1) || fail "gfix failed after kill $kill: $validation"
      if grep -Eiq 'errors[[:space:]]*:' <<<"$validation"; then
        fail "gfix found faults after kill $kill, also after a sweep: $validation"
      fi
      swept=$((swept + 1))
    fi
    if grep -q 'warnings' <<<"$validation"; then warnings=$((warnings + 1)); fi
    [ -z "$previous" ] || rm -f "$previous"
    previous=$log
  done
  "$writer" check "$db" "$studies" "$previous" 2>"$dir/err" || fail "after the last kill: $(cat "$dir/err")"
  echo "$warnings $swept"
}

for ((l = 1; l <= lanes; l++)); do
  lane "$work/lane-$l" $(((kills + lanes - l) / lanes)) >"$work/lane-$l.out" &
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
[ "$failed" -eq 0 ] || exit 1
read -r warnings swept < <(awk '{w += $1; s += $2} END {print w, s}' "$work"/lane-*.out)
echo "crash-safety: $kills kills, database sound and every study whole after each" \
  "($warnings validations with warnings only, $swept with index errors a sweep cleared)"
