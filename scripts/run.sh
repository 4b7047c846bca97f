#!/usr/bin/env bash
# Builds Kelmora (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kelmora_ensure_packages

cmake --preset release >/dev/null
cmake --build --preset release --target kelmora -j "$(nproc)"
exec build/release/app/kelmora "$@"
