#!/usr/bin/env bash
# Builds one fuzz target with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# assertions on) in a build folder of its own, and runs it for a number of inputs from its
# committed seed corpus: scripts/fuzz.sh TARGET [runs] [build folder]
#
# The targets, each with its executable, folder, seed corpus, largest input and dictionary:
#   movie   the movie reader
#   png     the PNG files movies show
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:?usage: scripts/fuzz.sh movie|png [runs] [build folder]}"
runs="${2:-10000}"
folder="${3:-$root/build/fuzz}"

dictionary=""
case "$target" in
  movie)
    executable=platform/movie/fuzz/fuzz_movie_reader
    corpus="$root/platform/movie/fuzz/corpus"
    max_len=16384
    dictionary="$root/platform/movie/fuzz/movie.dict"
    ;;
  png)
    executable=platform/movie/fuzz/fuzz_png_file
    corpus="$root/platform/movie/fuzz/png-corpus"
    max_len=4096
    dictionary="$root/platform/movie/fuzz/png.dict"
    ;;
  *)
    echo "scripts/fuzz.sh: no fuzz target named $target" >&2
    exit 2
    ;;
esac

cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTIRAVO_FUZZ=ON -DTIRAVO_SANITIZE=ON \
  -DTIRAVO_TESTS=OFF -DTIRAVO_BENCHMARKS=OFF >/dev/null
cmake --build "$folder" --target "$(basename "$executable")"

# What the fuzzer learns goes to a scratch folder and the committed corpus is only read; an
# input that fails is written to the build folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$folder/$executable" -runs="$runs" -max_len="$max_len" -timeout=10 \
  ${dictionary:+-dict="$dictionary"} -artifact_prefix="$folder/$target-" -print_final_stats=1 \
  "$scratch" "$corpus"
