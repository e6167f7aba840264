#!/usr/bin/env bash
# Fuzzes the XML reader and the reading of an exchange file into a study with libFuzzer,
# under AddressSanitizer and UndefinedBehaviorSanitizer, for a bounded time each.
# Usage: scripts/fuzz-exchange.sh [seconds per target, default 60] [build folder]
# Every library is built with coverage, so the fuzzer is guided through the reader itself.
# The seed corpus is tests/exchange/fuzz/corpus; new inputs go to a copy of it, and a
# crashing input is left in the build folder as crash-* (exit code non-zero).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${2:-$(mktemp -d /tmp/lomira-fuzz.XXXXXX)}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DLOMIRA_FUZZ=ON -DLOMIRA_SANITIZE=ON -DLOMIRA_WERROR=OFF -DLOMIRA_PCH=OFF \
  -DLOMIRA_BENCH=OFF -DLOMIRA_ONLY="model;stats;calc;exchange" >/dev/null
targets=(fuzz_exchange_XmlReader fuzz_exchange_StudyImport)
cmake --build "$build" --target "${targets[@]}"
for target in "${targets[@]}"; do
  corpus="$build/corpus-$target"
  mkdir -p "$corpus"
  cp tests/exchange/fuzz/corpus/* "$corpus/"
  echo "== $target for $seconds s"
  (cd "$build" && "./bin/$target" -max_total_time="$seconds" -max_len=65536 \
     -timeout=10 -rss_limit_mb=2048 "$corpus")
done
