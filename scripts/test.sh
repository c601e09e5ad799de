#!/usr/bin/env bash
# Installs what is missing, checks the C++ sources' format, builds everything and runs
# every test; then builds the libraries' and the program's C++ tests twice more, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and with ThreadSanitizer, and runs
# them there.
#
# Environment:
#   QUILLMOOR_BUILD_DIR       the plain build (default build/)
#   QUILLMOOR_ASAN_BUILD_DIR  the ASan+UBSan build (default build-asan/)
#   QUILLMOOR_TSAN_BUILD_DIR  the TSan build (default build-tsan/)
#   QUILLMOOR_SANITIZERS      which sanitizer runs to make: "asan tsan" (default), "asan",
#                             "tsan", or "none" for a quick plain run
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/check-format.sh"
build="${QUILLMOOR_BUILD_DIR:-$root/build}"
asan_build="${QUILLMOOR_ASAN_BUILD_DIR:-$root/build-asan}"
tsan_build="${QUILLMOOR_TSAN_BUILD_DIR:-$root/build-tsan}"
sanitizers="${QUILLMOOR_SANITIZERS:-asan tsan}"
jobs="$(nproc)"

export QT_QPA_PLATFORM=offscreen
# How long each stage took, printed as each sanitizer build starts and at the end.
times=$(mktemp)
trap 'rm -f "$times"' EXIT
started=$SECONDS
took() {
  echo "-- $1 took $((SECONDS - started)) s" >>"$times"
  started=$SECONDS
}

# The plain build refuses any warning in the project's own code.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMOOR_WARNINGS_AS_ERRORS=ON
cmake --build "$build" --parallel "$jobs"
if [[ -x "$root/scripts/lint-qml.sh" ]]; then
  bash "$root/scripts/lint-qml.sh" "$build"
fi
# The disk-fault matrix runs one case for up to three minutes of one core: the limit leaves
# room for a loaded machine.
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout 900)
took "the plain build and its tests"

# The sanitizer trees build the C++ test programs only: the QML tests and the end-to-end
# runs of the program test the same C++ through a window, many times slower there.
suppressions="$root/scripts/sanitizer-suppressions"
# The cases that build a window (a QML scene) are a program of their own,
# quillmoor-app-window-tests, which these trees neither build nor select.
configure_and_build() {
  local tree=$1 sanitize=$2
  shift 2
  cat "$times"
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLMOOR_SANITIZE="$sanitize" -DQUILLMOOR_BUILD_BENCH=OFF
  cmake --build "$tree" --parallel "$jobs" --target "$@"
}
run_cases() {
  local tree=$1
  shift
  (cd "$tree" && ctest --output-on-failure --parallel "$jobs" --timeout 900 "$@")
}

for run in $sanitizers; do
  case "$run" in
    asan)
      configure_and_build "$asan_build" "address,undefined" quillmoor-domain-tests quillmoor-application-error-tests \
        quillmoor-storage-tests quillmoor-application-tests quillmoor-app-tests
      ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
      LSAN_OPTIONS="suppressions=$suppressions/leaks.txt:print_suppressions=0" \
      UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        run_cases "$asan_build" -L '^quillmoor-(domain|application-error|storage|application|app)-tests$'
      took "the AddressSanitizer and UndefinedBehaviorSanitizer run"
      ;;
    tsan)
      # The code that runs on more than one thread: the task runtime, and the controllers
      # whose jobs and results cross between threads (every app test but the window ones).
      configure_and_build "$tsan_build" "thread" quillmoor-app-tests
      TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$suppressions/threads.txt" \
        run_cases "$tsan_build" -L '^quillmoor-app-tests$'
      took "the ThreadSanitizer run"
      ;;
    none) ;;
    *) echo "Error: unknown sanitizer run '$run' in QUILLMOOR_SANITIZERS" >&2; exit 1 ;;
  esac
done
cat "$times"
