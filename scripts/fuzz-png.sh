#!/usr/bin/env bash
# Fuzzes the decoding of the PNG files movies show for a number of inputs from the committed
# seed corpus:
#   scripts/fuzz-png.sh [runs] [build folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/fuzz.sh" fuzz_png_file platform/movie/fuzz/png "${1:-10000}" \
  "${2:-$root/build/fuzz}" -max_len=4096 -timeout=10 -dict="$root/platform/movie/fuzz/png/png.dict"
