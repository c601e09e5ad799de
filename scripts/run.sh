#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build="${QUILLMOOR_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
program="$build/app/quillmoor"
if [[ -x "$program" ]]; then
  exec "$program" "$@"
fi
echo "Everything is built; the program itself is not part of this build yet, so there is nothing to start."
