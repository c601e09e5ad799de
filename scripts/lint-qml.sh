#!/usr/bin/env bash
# Checks the QML module's files: no colour literal (colours come from Theme, whose table is
# in C++), then qmllint. The module must be built first: qmllint reads its qmldir and type
# information from the build folder.
# Usage: lint-qml.sh [build folder]   or   lint-qml.sh --colours [folder]  (the colour check alone)
#        lint-qml.sh --toolkit-buttons [folder]  (the themed-widgets check alone)
#        lint-qml.sh --numbered-values [folder]  (the named-values check alone)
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

# Lists every push button, combo box, text field or check box taken plain from the toolkit
# (`QQC.Button {`, `QQC.ToolButton {`, `QQC.ComboBox {`, `QQC.TextField {`, `QQC.CheckBox {` ...)
# under $1, outside the program's own wrappers that give them the theme, and fails if there
# is one: the toolkit draws them in its own grey whatever the theme, and in Dark the frame
# of its fields and boxes cannot be told from the panel.
themed_wrappers=(widgets/PlainTextButton.qml widgets/ChoiceBox.qml widgets/FormTextField.qml widgets/FormCheckBox.qml
                 widgets/DateField.qml)
check_toolkit_buttons() {
  local folder=$1 found="" file relative hits
  while IFS= read -r -d '' file; do
    relative=${file#"$folder"/}
    [[ $relative == tests/* ]] && continue
    [[ " ${themed_wrappers[*]} " == *" $relative "* ]] && continue
    hits=$(grep -nHE '\bQQC\.(Button|ToolButton|RoundButton|DelayButton|ComboBox|TextField|CheckBox)[[:space:]]*\{' \
           "$file" || true)
    [[ -n "$hits" ]] && found+="$hits"$'\n'
  done < <(find "$folder" -name '*.qml' -print0 | sort -z)
  if [[ -n "$found" ]]; then
    printf '%s' "$found" | sed 's/$/  <- the toolkit'"'"'s own control, use Button, IconButton, PlainTextButton, ChoiceBox, FormTextField or FormCheckBox/' >&2
    return 1
  fi
}

# Lists every refused field, editor mode, kind or protection written as a bare number under
# $1, outside the tests (`refusal_of(3)`, `editor_mode === 2`, `mode !== 0`, `refused_field
# === 1`, `row.kind === 0`, `protection < 3`), and fails if there is one: the numbers are the
# C++ lists' (editor_values.hpp), and a renumbered value would put a refusal under the wrong
# field or open the wrong form without a word. QML reads them by name from the lists'
# singletons (`NetWorthRefusedFields.currency`, `TransactionEditorModes.transfer`).
check_numbered_values() {
  local folder=$1 found="" file relative hits
  while IFS= read -r -d '' file; do
    relative=${file#"$folder"/}
    [[ $relative == tests/* ]] && continue
    hits=$(grep -nHE 'refusal_of\([[:space:]]*[0-9]|(mode|kind|field|protection|refused)[[:space:]]*([!=]==?|[<>]=?)[[:space:]]*[0-9]' \
      "$file" || true)
    [[ -n "$hits" ]] && found+="$hits"$'\n'
  done < <(find "$folder" \( -name '*.qml' -o -name '*.js' \) -print0 | sort -z)
  if [[ -n "$found" ]]; then
    printf '%s' "$found" | sed 's/$/  <- a field or mode by its number, use its name (TransactionRefusedFields, NetWorthEditorModes, TransferKinds ...)/' >&2
    return 1
  fi
}

if [[ "${1:-}" == "--numbered-values" ]]; then
  check_numbered_values "${2:-$root/ui}"
  echo "lint-qml: no numbered field or mode"
  exit 0
fi

if [[ "${1:-}" == "--toolkit-buttons" ]]; then
  check_toolkit_buttons "${2:-$root/ui}"
  echo "lint-qml: no toolkit button"
  exit 0
fi

if [[ "${1:-}" == "--colours" ]]; then
  check_colour_literals "${2:-$root/ui}"
  echo "lint-qml: no colour literal"
  exit 0
fi

build="${1:-${QUILLMOOR_BUILD_DIR:-$root/build}}"
check_colour_literals "$root/ui"
check_toolkit_buttons "$root/ui"
check_numbered_values "$root/ui"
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
