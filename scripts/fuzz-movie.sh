#!/usr/bin/env bash
# Builds the movie reader's fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, assertions on) in a build folder of its own, and runs it for a
# number of inputs from the committed seed corpus: scripts/fuzz-movie.sh [runs] [build folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-10000}"
folder="${2:-$root/build/fuzz}"

cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTIRAVO_FUZZ=ON -DTIRAVO_SANITIZE=ON \
  -DTIRAVO_TESTS=OFF -DTIRAVO_BENCHMARKS=OFF >/dev/null
cmake --build "$folder" --target fuzz_movie_reader

# What the fuzzer learns goes to a scratch folder and the committed corpus is only read; an
# input that fails is written to the build folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$folder/platform/movie/fuzz/fuzz_movie_reader" -runs="$runs" -max_len=16384 -timeout=10 \
  -dict="$root/platform/movie/fuzz/movie.dict" -artifact_prefix="$folder/" -print_final_stats=1 \
  "$scratch" "$root/platform/movie/fuzz/corpus"
