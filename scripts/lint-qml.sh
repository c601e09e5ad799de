#!/usr/bin/env bash
# Checks the QML module's files: no colour literal (colours come from Theme, whose table is
# in C++), then qmllint. The module must be built first: qmllint reads its qmldir and type
# information from the build folder.
# Usage: lint-qml.sh [build folder]   or   lint-qml.sh --colours [folder]  (the colour check alone)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Lists every "#RGB", "#RRGGBB" or "#AARRGGBB"-like string in the QML and JavaScript files
# under $1, tests included (they compare with Theme roles, whose values the C++ tests pin),
# and fails if there is one.
check_colour_literals() {
  local folder=$1 found
  found=$(find "$folder" \( -name '*.qml' -o -name '*.js' \) -print0 | sort -z |
          xargs -0 -r grep -nHE "[\"']#[0-9A-Fa-f]{3,12}[\"']" || true)
  if [[ -n "$found" ]]; then
    echo "$found" | sed 's/$/  <- colour literal, use a Theme role (add one to the theme table if none has the value)/' >&2
    return 1
  fi
}

if [[ "${1:-}" == "--colours" ]]; then
  check_colour_literals "${2:-$root/ui}"
  echo "lint-qml: no colour literal"
  exit 0
fi

build="${1:-${QUILLMOOR_BUILD_DIR:-$root/build}}"
check_colour_literals "$root/ui"
qmllint=/usr/lib/qt6/bin/qmllint
[[ -x "$qmllint" ]] || qmllint=$(command -v qmllint6 || command -v qmllint)

if [[ ! -f "$build/qml/Quillmoor/qmldir" ]]; then
  echo "lint-qml: no built QML module in $build (build first)" >&2
  exit 1
fi

mapfile -t files < <(cd "$root" && find ui -name '*.qml' -not -path 'ui/tests/*' | sort)
cd "$root"
# Warnings fail the run; unused imports stay informational (every file imports the
# controls under their qualifier, whether it uses them or not).
"$qmllint" --unused-imports disable -I "$build/qml" "${files[@]}"
echo "lint-qml: ${#files[@]} files clean"
