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
run_ctest --test-dir "$root/build/debug" --output-on-failure --parallel "$jobs"

echo "== fuzzing the movie reader (a short run on the committed corpus)"
"$root/scripts/fuzz-movie.sh" 20000 "$root/build/fuzz"
echo "== fuzzing the sound decoder (a short run on the committed corpus)"
"$root/scripts/fuzz-sound.sh" 20000 "$root/build/fuzz"

echo "== sanitizer build"
"$root/scripts/build.sh" build/sanitize Debug -DTIRAVO_SANITIZE=ON -DTIRAVO_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt" \
  run_ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs"
