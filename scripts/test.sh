#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and an
# AddressSanitizer + UndefinedBehaviorSanitizer build with leak checking, with short fuzzing
# runs of the movie reader, the sound decoder and PNG files between them. Every stage runs even
# when one before it failed; the command fails when any stage did, and says which.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
source "$root/scripts/virtual-display.sh"

# The window tests run on a virtual display of this run's own, never on the user's desktop,
# where the pointer and other windows would get in their way.
start_virtual_display
trap stop_virtual_display EXIT
# With no session bus named, the bus library SDL starts with forks to launch one, from a test
# process that already runs threads; under the sanitizer that child can hang in the allocator
# before it execs, and the test with it. The tests need no bus.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"

failed=()
stage() {
  local name="$1"
  shift
  echo "== $name"
  if ! "$@"; then
    echo "== $name: FAILED"
    failed+=("$name")
  fi
}

# Each build's tests in the build's own temporary folder, which must be empty afterwards: a
# test that leaves a file or folder behind fails the stage.
run_tests() {
  local build="$1"
  shift
  local scratch="$root/$build/test-tmp"
  rm -rf "$scratch"
  mkdir -p "$scratch"
  local status=0
  # A test that hangs fails after a quarter of an hour (the longest takes under a minute), so
  # the run goes on and names it.
  TMPDIR="$scratch" "$@" ctest --test-dir "$root/$build" --output-on-failure --parallel "$jobs" \
    --timeout 900 ||
    status=$?
  # Each test executable once more, whole, as one process: what one test leaves behind for the
  # next shows there, where one test per process hides it.
  local exe
  for exe in $(find "$root/$build" -name '*_tests' -type f -perm -u+x | sort); do
    echo "-- $(basename "$exe") whole, as one process"
    (cd "$(dirname "$exe")" && TMPDIR="$scratch" "$@" "$exe" --gtest_brief=1) || status=1
  done
  if [ -n "$(ls -A "$scratch")" ]; then
    echo "the tests left these behind in the temporary folder:"
    ls -A "$scratch"
    status=1
  fi
  rm -rf "$scratch"
  return "$status"
}

stage "normal build" "$root/scripts/build.sh" build/debug Debug
stage "normal tests" run_tests build/debug

stage "fuzzing the movie reader (a short run on the committed corpus)" \
  "$root/scripts/fuzz-movie.sh" 20000 "$root/build/fuzz"
stage "fuzzing the sound decoder (a short run on the committed corpus)" \
  "$root/scripts/fuzz-sound.sh" 20000 "$root/build/fuzz"
stage "fuzzing PNG files (a short run on the committed corpus)" \
  "$root/scripts/fuzz-png.sh" 20000 "$root/build/fuzz"

stage "sanitizer build" \
  "$root/scripts/build.sh" build/sanitize Debug -DTIRAVO_SANITIZE=ON -DTIRAVO_BENCHMARKS=OFF
stage "sanitizer tests" run_tests build/sanitize env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt"

if [ ${#failed[@]} -gt 0 ]; then
  printf '== failed: %s\n' "${failed[@]}"
  exit 1
fi
echo "== every stage passed"
