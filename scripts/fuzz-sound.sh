#!/usr/bin/env bash
# Fuzzes the sound decoder for a number of inputs from the committed seed corpus of small wav,
# aiff, flac, mp3 and ogg files:
#   scripts/fuzz-sound.sh [runs] [build folder]
# A header may ask for up to the decoder's bounds (a quarter of an hour of sound), which takes a
# few seconds to decode under the sanitizers; anything much slower is a fault. The system
# libraries' leaks are left out as in the sanitizer build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LSAN_OPTIONS="suppressions=$root/scripts/leak-suppressions.txt" \
  "$root/scripts/fuzz.sh" fuzz_sound_decoder platform/audio/fuzz "${1:-10000}" \
  "${2:-$root/build/fuzz}" -max_len=20000 -timeout=30 -rss_limit_mb=4096
