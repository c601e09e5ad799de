#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format makes of it with the project's
# .clang-format, so that a change's diff carries no style noise. With --fix, rewrites
# the files instead. The version is pinned: another clang-format breaks lines otherwise.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
formatter=clang-format-14
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
else
  mapfile -t files < <(find app libs bench \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -type f | sort)
fi
if [[ "${1:-}" == "--fix" ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$formatter" -i
  exit 0
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$formatter" --dry-run -Werror; then
  echo "Some C++ files are not formatted: run bash scripts/check-format.sh --fix" >&2
  exit 1
fi
echo "-- ${#files[@]} C++ files formatted"
