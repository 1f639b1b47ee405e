#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and an
# AddressSanitizer + UndefinedBehaviorSanitizer build with leak checking.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"

echo "== normal build"
"$root/scripts/build.sh" build/debug Debug
ctest --test-dir "$root/build/debug" --output-on-failure --parallel "$jobs"

echo "== sanitizer build"
"$root/scripts/build.sh" build/sanitize Debug -DTIRAVO_SANITIZE=ON -DTIRAVO_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs"
