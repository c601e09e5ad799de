#!/usr/bin/env bash
# The disk-fault matrix with many more random partial power cuts than the test run
# makes: every write path, each sync point, SEEDS random parts of the unsynced writes
# (default 50), and every write of the backup, restore and export paths. Run by hand
# after a change of a write path; prints the faults tried.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${QUILLMOOR_BUILD_DIR:-$root/build}"
seeds="${1:-50}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target quillmoor-disk-fault-tests
QUILLMOOR_POWER_CUT_SEEDS="$seeds" QUILLMOOR_DISK_FAULT_EVERY_WRITE=1 "$build/libs/quillmoor-application/quillmoor-disk-fault-tests" \
  | grep -E 'faults over|PASSED|FAILED|Failure'
