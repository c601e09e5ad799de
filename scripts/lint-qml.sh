#!/usr/bin/env bash
# Runs qmllint over the QML module's files. The module must be built first: qmllint reads
# its qmldir and type information from the build folder. Usage: lint-qml.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${1:-${QUILLMOOR_BUILD_DIR:-$root/build}}"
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
