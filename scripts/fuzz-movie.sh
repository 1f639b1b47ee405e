#!/usr/bin/env bash
# Fuzzes the movie reader for a number of inputs from the committed seed corpus:
#   scripts/fuzz-movie.sh [runs] [build folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/fuzz.sh" fuzz_movie_reader platform/movie/fuzz "${1:-10000}" \
  "${2:-$root/build/fuzz}" -max_len=16384 -timeout=10 -dict="$root/platform/movie/fuzz/movie.dict"
