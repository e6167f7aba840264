#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
# The test build carries no debug information and compiles each target's sources
# in batches: it only has to compile and run once, and both roughly halve a clean build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG= \
  -DLOMIRA_TESTS=ON -DLOMIRA_BENCH=OFF -DLOMIRA_UNITY=ON
cmake --build build-test
scripts/run-tests.sh build-test
# A few seconds of fuzzing a parser each, in a clang build of just what the targets need.
scripts/fuzz.sh 3 build-fuzz
