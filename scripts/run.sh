#!/usr/bin/env bash
# Builds the program and starts it on its embedded database, making the
# default database file first when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOMIRA_TESTS=OFF
cmake --build build
database=build/bin/Bazy/lomira.baza
[ -f "$database" ] || build/bin/lomira-makedb "$database"
exec build/bin/lomira_cs "$@"
