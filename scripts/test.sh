#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and an
# AddressSanitizer + UndefinedBehaviorSanitizer build with leak checking, with a short fuzzing
# run of the movie reader between them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

echo "== normal build"
"$root/scripts/build.sh" build/debug Debug
# Window tests need a display: a virtual one when there is none.
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest "$@"
  else
    ctest "$@"
  fi
}
# Each test executable once more, whole, as one process: what one test leaves behind for the
# next shows there, where one test per process hides it.
run_whole() {
  local status=0 exe
  for exe in $(find "$1" -name '*_tests' -type f -perm -u+x | sort); do
    echo "-- $(basename "$exe") as one process"
    if [ -z "${DISPLAY:-}" ]; then
      (cd "$(dirname "$exe")" && xvfb-run -a -s "-screen 0 1280x1024x24" "$exe" --gtest_brief=1) ||
        status=1
    else
      (cd "$(dirname "$exe")" && "$exe" --gtest_brief=1) || status=1
    fi
  done
  return "$status"
}
run_ctest --test-dir "$root/build/debug" --output-on-failure --parallel "$jobs"
run_whole "$root/build/debug"

echo "== fuzzing the movie reader (a short run on the committed corpus)"
"$root/scripts/fuzz-movie.sh" 20000 "$root/build/fuzz"

echo "== sanitizer build"
"$root/scripts/build.sh" build/sanitize Debug -DTIRAVO_SANITIZE=ON -DTIRAVO_BENCHMARKS=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt"
run_ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs"
run_whole "$root/build/sanitize"
