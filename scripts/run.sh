#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build="${QUILLMOOR_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program's own target only: the tests and benchmarks are built by scripts/test.sh.
cmake --build "$build" --parallel "$(nproc)" --target quillmoor
exec "$build/app/quillmoor" "$@"
