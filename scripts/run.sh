#!/usr/bin/env bash
# Installs what is missing, builds the course and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build/release Release -DTIRAVO_TESTS=OFF -DTIRAVO_BENCHMARKS=OFF
exec "$root/build/release/app/tiravo" "$@"
