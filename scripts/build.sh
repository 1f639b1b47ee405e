#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh <folder> <build type> [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$1"
type="$2"
shift 2
cmake -S "$root" -B "$root/$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$root/$folder" --parallel "$(nproc)"
