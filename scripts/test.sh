#!/usr/bin/env bash
# Builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOMIRA_TESTS=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j2 --timeout 300
