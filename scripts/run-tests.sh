#!/usr/bin/env bash
# Runs the test suite of a build folder. Root may write into read-only folders,
# so when the suite runs as root the tests of read-only folders run first as an
# unprivileged user, and the rest through ctest.
set -euo pipefail
build=${1:?usage: run-tests.sh BUILD_FOLDER}
ctest_options=(--test-dir "$build" --output-on-failure -j2 --timeout 300)
# Most tests make a database of their own and drop it; in a folder in memory the
# engine's writes to disk do not hold them up.
temporary=
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  temporary=$(mktemp -d /dev/shm/lomira-tests.XXXXXX)
  export TMPDIR=$temporary
fi
# The tests of this run copy the first database they make from the schema.
database_folder=$(mktemp -d)
export LOMIRA_TEST_DATABASE_FOLDER=$database_folder
home=
trap 'rm -rf "$temporary" "$database_folder" "$home"' EXIT
unprivileged_tests=(
  FoldersFixture.ReadOnlyProgramFolderSendsDataToTheUserDataFolder
  LocationFixture.AFailedWriteIsReportedAndNotConfirmed
)

if [ "$(id -u)" -ne 0 ]; then
  ctest "${ctest_options[@]}"
  exit
fi

user=nobody
# Not under TMPDIR: the run's folder in memory is root's own, which the user could not enter.
home=$(mktemp -d -p /tmp)
chown "$user" "$home"
for test in "${unprivileged_tests[@]}"; do
  binary=
  for candidate in "$build"/bin/test_*; do
    if "$candidate" --gtest_list_tests --gtest_filter="$test" 2>/dev/null | grep -q '^  '; then
      binary=$(realpath "$candidate")
      break
    fi
  done
  [ -n "$binary" ] || { echo "Test $test not found" >&2; exit 1; }
  output=$(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
    env -i PATH="$PATH" HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$binary" --gtest_filter="$test" 2>&1) || { echo "$output"; exit 1; }
  echo "$output" | grep -E '^\[ +(OK|SKIPPED) +\]'
  if echo "$output" | grep -q '^\[  SKIPPED \]'; then
    echo "$test was skipped as $user" >&2
    exit 1
  fi
done

exclude=$(IFS='|'; echo "${unprivileged_tests[*]}")
ctest "${ctest_options[@]}" -E "$exclude"
