#!/usr/bin/env bash
# Builds the plain tree and runs its whole suite, as scripts/test.sh does, beside as many busy
# loops as the machine has processors: a developer's machine or a CI runner is rarely idle, and
# a test that passes only on an idle one reports the machine, not the code. Any option is
# passed on to ctest (e.g. --repeat until-fail:2, or -R to pick tests).
#
# Environment:
#   QUILLMOOR_BUILD_DIR   the plain build (default build/)
#   QUILLMOOR_LOAD_LOOPS  how many busy loops (default: the processors)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
build="${QUILLMOOR_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
loops="${QUILLMOOR_LOAD_LOOPS:-$jobs}"

export QT_QPA_PLATFORM=offscreen
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WARNINGS_AS_ERRORS=ON
cmake --build "$build" --parallel "$jobs"

busy=()
stop_loops() {
  if [[ ${#busy[@]} -gt 0 ]]; then
    kill "${busy[@]}" 2>/dev/null || true
    wait "${busy[@]}" 2>/dev/null || true
  fi
}
trap stop_loops EXIT
for _ in $(seq "$loops"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
echo "-- $loops busy loops beside the suite"
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900 "$@")
