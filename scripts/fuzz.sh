#!/usr/bin/env bash
# Fuzzes every parser of outside input that has a fuzz target (tests/*/fuzz/*Fuzz.cpp) with
# libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer, for a bounded time each.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [build folder]
# Only the libraries the targets need are built, with clang. Each target starts from the
# seed corpus of its folder (tests/<subsystem>/fuzz/corpus); a crashing input is left in
# the build folder as crash-* and the script fails: make it a test beside that corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
# The targets of documents lay them out, which needs a Qt platform but no screen.
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp"
build=$(realpath -m "${2:-$(mktemp -d /tmp/lomira-fuzz.XXXXXX)}")
subsystems="base;model;stats;calc;cards;charts;reports;exchange;tools;cli"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DLOMIRA_FUZZ=ON -DLOMIRA_SANITIZE=ON -DLOMIRA_WERROR=OFF -DLOMIRA_UNITY=ON \
  -DLOMIRA_TESTS=ON -DLOMIRA_BENCH=OFF -DLOMIRA_ONLY="$subsystems" >/dev/null
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$/\1/p' | grep -v '_autogen' | sort -u)
((${#targets[@]})) || { echo "fuzz: no fuzz targets" >&2; exit 1; }
cmake --build "$build" --target "${targets[@]}"
fuzz_target() {
  local target=$1 subsystem corpus
  subsystem=${target#fuzz_}
  subsystem=${subsystem%%_*}
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp "tests/$subsystem/fuzz/corpus/"* "$corpus/"
  echo "== $target for $seconds s"
  (cd "$build" && "./bin/$target" -max_total_time="$seconds" -max_len=65536 \
     -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>"$build/$target.log") ||
    { tail -40 "$build/$target.log" >&2; return 1; }
}
# A target fuzzes on one core for as long as every other, so they run in rounds of as
# many as there are cores.
failed=0
running=()
wait_for_round() {
  local pid
  for pid in "${running[@]}"; do wait "$pid" || failed=1; done
  running=()
}
for target in "${targets[@]}"; do
  fuzz_target "$target" &
  running+=($!)
  ((${#running[@]} < $(nproc))) || wait_for_round
done
wait_for_round
((failed == 0)) || exit 1
echo "fuzz: ${#targets[@]} targets, $seconds s each, no crash"
