#!/usr/bin/env bash
# Builds one fuzz target with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# assertions on) in a build folder of its own, and runs it for a number of inputs from its
# committed seed corpus; further arguments go to libFuzzer:
#   scripts/fuzz.sh TARGET FOLDER-OF-ITS-SOURCE RUNS BUILD-FOLDER [libFuzzer options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="$1"
source="$2"
runs="$3"
folder="$4"
shift 4

cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTIRAVO_FUZZ=ON -DTIRAVO_SANITIZE=ON \
  -DTIRAVO_TESTS=OFF -DTIRAVO_BENCHMARKS=OFF >/dev/null
cmake --build "$folder" --target "$target"

# What the fuzzer learns goes to a scratch folder and the committed corpus is only read; an
# input that fails is written to the build folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$folder/$source/$target" -runs="$runs" -artifact_prefix="$folder/" -print_final_stats=1 "$@" \
  "$scratch" "$root/$source/corpus"
