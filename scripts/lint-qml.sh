#!/usr/bin/env bash
# Checks the QML module's files: no colour literal (colours come from Theme, whose table is
# in C++), no numbered value a list names (nor in the program's C++), no loading word of a
# screen's own, no view moved but through ViewPlace, nothing brought into view by a screen
# itself, then qmllint. The module must be built first: qmllint reads its qmldir and type
# information from the build folder.
# Usage: lint-qml.sh [build folder]   or   lint-qml.sh --colours [folder]  (the colour check alone)
#        lint-qml.sh --toolkit-buttons [folder]  (the themed-widgets check alone)
#        lint-qml.sh --numbered-values [folder]  (the named-values check alone)
#        lint-qml.sh --numbered-cpp-values [folder]  (the named-values check of the C++ alone)
#        lint-qml.sh --loading-words [folder] [C++ folder]  (the one loading word check alone)
#        lint-qml.sh --view-moves [folder]  (the check that every view is moved through ViewPlace alone)
#        lint-qml.sh --button-names [folder]  (the check that every button is named by its accessible_label alone)
#        lint-qml.sh --brought-into-view [folder]  (the check that no screen brings anything into view itself)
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

# Lists every number that names a thing written bare under $1, outside the tests, and fails
# if there is one: the numbers are the C++ lists' (editor_values.hpp), and a renumbered value
# would put a refusal under the wrong field, open the wrong form or paint the wrong tone
# without a word. QML reads them by name from the lists' singletons
# (`NetWorthRefusedFields.currency`, `TransactionEditorModes.transfer`), and what depends on
# the regional format from RegionalFormat (`month_first`, `decimal_example(…)`). Refused:
# - a refused field passed by its number: `refusal_of(3)`;
# - an editor's value read by its place among the values it watches: `opened_values[4]` (an
#   editor names them, `opened_values.label`, so that a value added or moved reads no other);
# - a field, mode, kind, protection, cause, filter, order, status, tone, amount sign, editor's
#   direction, duration's unit or regional format compared with a number: `editor_mode === 2`,
#   `mode !== 0`, `rule_editor_direction === 1`, `duration_unit !== 0`,
#   `row.kind === 0`, `protection < 3`, `lock_cause === 4`, `kind_filter === 1`,
#   `date_order !== 0`, `loan_status === 1`, `status_tone >= 0`, `amount_sign === -1`,
#   `locale_index === 1`;
# - a chosen position or an account type compared with a number, by equality with any or by
#   order with one above zero: `tab_index === 0`, `kind_index !== 4`, `account_type === 3`,
#   `view_index >= 1` (none hovered or chosen, `hover_index === -1`, `filter_index > 0`, stays
#   arithmetic, as does a `currentIndex` or a `count`);
# - a choice between two named values passed to a call as numbers: `ask_delete(asset ? 1 : 2)`
#   (a step or a count, `? 1 : -1`, `? 1 : 0`, stays arithmetic);
# - a comment that lists a list's values by number from its none (`0 none (above the footer),
#   1 the amount, 2 the split`): the list grows and the comment stays behind it; it names the
#   list (`a value of TransactionRefusedFields`) and, where it must, a value by its name.
# A comment on one line numbering values from their none, the same form in QML and in the C++.
numbered_comment='(//|/\*|^[[:space:]]*\*).*(^|[^0-9A-Za-z_])0 (none|closed)([^0-9A-Za-z_][^,]*)?, [1-9][0-9]* [A-Za-z(]'
# The same fault from any value: a comment pairing two numbers or more with words, however
# written (`1 income, 0 expense`, `1 = income / 0 = expense`, `0: posted; 1: planned`,
# `0 "fr", 1 "en"`, `0 General, 1 Users`). A size, a gap or a count (`8 px above, 20 below`,
# `5 apart`) names no value, and passes, as does an amount written out (`"1 234,56"`).
paired_comment='(//|/\*|^[[:space:]]*\*).*(^|[^0-9A-Za-z_.,-])[0-9]+ ?[=:]? ?["`(]?[A-Za-z][^,/;]*[,/;] ?[0-9]+ ?[=:]? ?["`(]?[A-Za-z(]'
counted_words='[0-9] (px|apart|more|above|below|pixels|per|lines?|rows?|digits?|decimals?|days?|months?|years?|times|%)([^a-z]|$)'
# The lines of the files (NUL-separated on standard input) whose comment pairs numbers with words.
paired_comments() {
  xargs -0 -r grep -nHE "$paired_comment" | grep -vE "$counted_words" || true
}
numbered_forms=(
  '(opened_values|changes\.values)\[[[:space:]]*[0-9]'
  'refusal_of\([[:space:]]*[0-9]'
  '(mode|kind|field|protection|refused|_cause|_filter|_order|status|tone|amount_sign|locale_index|direction|_unit)[[:space:]]*([!=]==?|[<>]=?)[[:space:]]*-?[0-9]'
  '[(,][^(),?:]*\?[[:space:]]*[1-9][[:space:]]*:[[:space:]]*[1-9][[:space:]]*[,)]'
  '(_index|account_type)[[:space:]]*([!=]==?[[:space:]]*[0-9]|[<>]=?[[:space:]]*[1-9])'
  "$numbered_comment"
)
# The files under $1 whose names match the find patterns $2, $3 …, outside its tests/ folder,
# each followed by a NUL, in order.
files_outside_tests() {
  local folder=$1 file
  local names=(-name "$2")
  shift 2
  for name in "$@"; do names+=(-o -name "$name"); done
  while IFS= read -r -d '' file; do
    [[ ${file#"$folder"/} == tests/* ]] || printf '%s\0' "$file"
  done < <(find "$folder" \( "${names[@]}" \) -print0 | sort -z)
}

# Fails, naming each line of $1 (file:line:text lines) with the advice $2, when there is one.
refuse_found() {
  [[ -z "$1" ]] && return 0
  printf '%s\n' "$1" | sed "s/\$/  <- $2/" >&2
  return 1
}

check_numbered_values() {
  local folder=$1 pattern found paired
  pattern=$(IFS='|'; echo "${numbered_forms[*]}")
  found=$(files_outside_tests "$folder" '*.qml' '*.js' | xargs -0 -r grep -nHE "$pattern" || true)
  paired=$(files_outside_tests "$folder" '*.qml' '*.js' | paired_comments)
  [[ -n "$paired" ]] && found+="${found:+$'\n'}$paired"
  refuse_found "$found" 'a field or mode by its number, use its name (TransactionRefusedFields, NetWorthEditorModes, AmountSigns, AccountTypes, RegionalFormat.month_first ...)'
}

# The same rule for the C++ of the program's own code (app/src, $1): a value of one of the lists
# of editor_values.hpp that a window property or a form's field holds as an int is read there
# through its enumeration (`static_cast<int>(LoanInsuranceKind::schedule)`, a switch on
# `static_cast<LoanInsuranceKind>(…)`, `form.first_period_is(…)`, `file_browser::browse_action_of`,
# a list's QUILLMOOR_LISTED_CASE), and what depends on the regional format from its table
# (`format::decimal_mark`, `format::month_first`, `symbol_first`). Refused, for a kind, a mode, a
# refused field, a cause, a filter, an order, a tone, an amount sign, a protection, a status or
# kind, type, tab or delimiter choice, an editor's direction, a duration's unit, and a regional
# format (`…_kind`, `…_mode`, `status_index`, `kind_index`, `type_index`, `tab_index`,
# `delimiter_index`, `…_direction`, `…_unit`, `locale`, `locale_index`, `current_locale()`):
# - comparing it with a number, by equality with any or by order with one above zero:
#   `form.insurance_kind == 4`, `kind_index == 1`, `format::current_locale() == 1`,
#   `locale_index != 1`, `kind <= 6`, `1 == form.first_period_kind` (none or any, `kind >= 0`,
#   `type_index < 0`, stays a range check);
# - a numbered case of a switch on it taken as an int: `switch (form.insurance_kind) { case 1: …`;
# - a number handed to the setter of one: `window.set_rule_editor_direction(0)`,
#   `loan.set_duration_unit(1)`, `set_editor_mode(2)`.
# - a comment listing a list's values by number from its none, as in QML:
#   `/* the field …: 0 none (shown above the footer), 1 currency, 2 principal … */`.
# A position that no list names (`horizon_index`, `frequency_index`) and a process's exit
# `status` stay numbers.
cpp_listed_names='[A-Za-z0-9_]*(kind|kind_index|mode|refused_field|refused|cause|filter|_order|tone|amount_sign|protection|status_index|type_index|tab_index|delimiter_index|locale|locale_index|direction|unit)(\(\))?'
cpp_numbered_forms=(
  "${cpp_listed_names}[[:space:]]*([!=]=[[:space:]]*-?[0-9]|[<>]=?[[:space:]]*[1-9])"
  "(^|[^A-Za-z0-9_])set_${cpp_listed_names%'(\(\))?'}\\([[:space:]]*-?[0-9]+[[:space:]]*\\)"
  "(^|[^A-Za-z0-9_.])-?[0-9]+[[:space:]]*[!=]=[[:space:]]*[A-Za-z_][A-Za-z0-9_.>-]*${cpp_listed_names#'[A-Za-z0-9_]*'}([^A-Za-z0-9_(]|$)"
  "$numbered_comment"
)
check_numbered_cpp_values() {
  local folder=$1 pattern found paired cases
  pattern=$(IFS='|'; echo "${cpp_numbered_forms[*]}")
  found=$(files_outside_tests "$folder" '*.cpp' '*.hpp' | xargs -0 -r grep -nHE "$pattern" || true)
  paired=$(files_outside_tests "$folder" '*.cpp' '*.hpp' | paired_comments)
  [[ -n "$paired" ]] && found+="${found:+$'\n'}$paired"
  # A switch whose subject ends in a listed value taken as an int, and a case of it by number.
  cases=$(files_outside_tests "$folder" '*.cpp' '*.hpp' | xargs -0 -r awk -v subject_pattern="${cpp_listed_names}[[:space:]]*\\)" '
    FNR == 1 { listed = 0 }
    /(^|[^A-Za-z0-9_])switch[[:space:]]*\(/ {
      subject = $0
      sub(/.*switch[[:space:]]*\(/, "", subject)
      listed = subject !~ /static_cast</ && subject ~ subject_pattern
    }
    listed && /(^|[^A-Za-z0-9_])case[[:space:]]+-?[0-9]+[[:space:]]*:/ { print FILENAME ":" FNR ":" $0 }
  ')
  [[ -n "$cases" ]] && found+="${found:+$'\n'}$cases"
  refuse_found "$found" 'a listed value by its number, use its enumeration (static_cast<int>(LoanInsuranceKind::schedule), a switch on static_cast<LoanInsuranceKind>(...), format::decimal_mark ...)'
}

# Lists every text of its own that a screen under $1 says while its answer comes ("Chargement…",
# "Actualisation…", "Calcul de la prévision…", "Chargement / enregistrement…"), outside the tests
# and widgets/loading.js, and fails if there is one: every screen says the one word of
# loading.js (`Loading.word`, `Loading.value_or_word`, `LoadingNote`), so that two screens never
# word the same wait apart.
# The C++ ($2, the program's own code) writes no such word into the window either, in any of
# its language tables (`.fr = "Actualisation…"`, `QStringLiteral("Calcul…")`): it raises the
# part's `…_busy` flag and the screen says the word. A comment may quote the word.
# The flag that says a part waits for its answer has one word too, `busy`: a QML property
# declared or bound as `loading` or `…_loading` (`property bool history_loading`,
# `loading: page.mw.net_worth_busy`) is refused, as is a window property of that name in the
# C++'s property tables (`VALUE(bool, statistics_loading, false)`).
check_loading_words() {
  local folder=$1 cpp_folder=${2:-} file found="" hits
  local flag_name='([[:alnum:]_]+_)?loading' named=""
  while IFS= read -r -d '' file; do
    [[ ${file#"$folder"/} == widgets/loading.js ]] && continue
    hits=$(grep -nHE 'qs(Tr|Translate)\(([^()"]*"[^"]*",[[:space:]]*)?"(Chargement|Actualisation|Calcul)[^"]*…"' "$file" || true)
    [[ -n "$hits" ]] && found+="${found:+$'\n'}$hits"
    [[ $file == *.qml ]] || continue
    hits=$(grep -nHE "\bproperty[[:space:]]+[[:alnum:]_.<>]+[[:space:]]+$flag_name\b|^[[:space:]]*$flag_name[[:space:]]*:" "$file" ||
           true)
    [[ -n "$hits" ]] && named+="${named:+$'\n'}$hits"
  done < <(files_outside_tests "$folder" '*.qml' '*.js')
  if [[ -n "$cpp_folder" ]]; then
    hits=$(files_outside_tests "$cpp_folder" '*.cpp' '*.hpp' |
           xargs -0 -r grep -nHE '^([^/"]|/[^/*]|"[^"]*")*"(Chargement|Actualisation|Calcul)[^"]*…"' || true)
    [[ -n "$hits" ]] && found+="${found:+$'\n'}$hits"
    hits=$(files_outside_tests "$cpp_folder" '*.cpp' '*.hpp' |
           xargs -0 -r grep -nHE "\b(VALUE|Q_PROPERTY)\([[:space:]]*bool[[:space:]]*,?[[:space:]]+$flag_name\b" || true)
    [[ -n "$hits" ]] && named+="${named:+$'\n'}$hits"
  fi
  local word_refused=0
  refuse_found "$found" 'a loading word of its own, say the one of loading.js (Loading.word(UiLanguage.index), Loading.value_or_word, LoadingNote; in the C++, the part'"'"'s _busy flag)' ||
    word_refused=1
  refuse_found "$named" 'a flag of a part waiting for its answer named loading: name it busy (…_busy)' && ((word_refused == 0))
}

# Lists every move of a view the QML makes itself under $1, outside the shared widgets and the
# tests, and fails if there is one:
# - an assignment to `contentY` or `contentX` (`= …`, `+= …` and the other compound ones, `++`),
#   written by name or by bracket (`list["contentY"] = …`);
# - a binding of either (`contentY: …`, a `Binding` or `PropertyChanges` whose `property` is one);
# - an animation on either (`NumberAnimation on contentY`, `Behavior on contentX`, an animation
#   whose `property` or `properties` names one);
# - a list positioned by its own calls (`positionViewAtIndex(…)`, `positionViewAtBeginning()`,
#   `positionViewAtEnd()`) or a view flicked (`flick(…)`).
# A move the program makes goes through the shared part (ViewPlace), so that FocusInView knows
# it for the program's and keeps following the focus; a move it does not know it takes for the
# user's own scroll, and a binding or an animation would take the view back from under the
# wheel. A handler that moves a view for the user (the wheel over a list) says so on the line:
# `// the user's own scroll`.
view_move_forms=(
  '\bcontent[XY][[:space:]]*([-+*/%]?=[^=]|\+\+|--)'
  '(\+\+|--)[[:space:]]*([[:alnum:]_]+\.)*content[XY]\b'
  "\\[[[:space:]]*[\"']content[XY][\"'][[:space:]]*\\][[:space:]]*([-+*/%]?=[^=]|\\+\\+|--)"
  '^[[:space:]]*([[:alnum:]_]+\.)*content[XY][[:space:]]*:'
  '\bpropert(y|ies)[[:space:]]*:[[:space:]]*"([^"]*[,[:space:]])?content[XY]\b'
  '\bon[[:space:]]+content[XY]\b'
  '\bpositionViewAt(Index|Beginning|End)[[:space:]]*\('
  '(^|[^[:alnum:]_])flick[[:space:]]*\('
)
check_view_moves() {
  local folder=$1 file found="" hits pattern
  pattern=$(IFS='|'; echo "${view_move_forms[*]}")
  while IFS= read -r -d '' file; do
    [[ ${file#"$folder"/} == widgets/* ]] && continue
    hits=$(grep -nHE "$pattern" "$file" | grep -vF "// the user's own scroll" || true)
    [[ -n "$hits" ]] && found+="${found:+$'\n'}$hits"
  done < <(files_outside_tests "$folder" '*.qml' '*.js')
  refuse_found "$found" 'a view moved by the QML itself: move it through the shared part (AnswerInView, RowArrival, ListPosition, ScrollIntoView.back_to_start), or mark a move of the user'"'"'s own with the comment "the user'"'"'s own scroll"'
}

# Lists every program button under $1 (`Button {`, `IconButton {`, a file whose root is one),
# outside the tests, that sets `Accessible.name` itself, and fails if there is one: a button is
# named through its `accessible_label`, which the item that takes its keyboard focus reads and
# which joins its row's summary, so that every button of the program is heard one way. A text or
# an image inside the button keeps its own name.
check_button_names() {
  local folder=$1 found
  found=$(files_outside_tests "$folder" '*.qml' | xargs -0 -r awk '
    FNR == 1 { depth = 0; split("", button) }
    {
      line = $0
      sub(/[[:space:]]\/\/.*/, "", line)
      if (line ~ /^[[:space:]]*Accessible\.name[[:space:]]*:/ && button[depth]) print FILENAME ":" FNR ":" $0
      opens = 0
      if (match(line, /(^|[^A-Za-z0-9_.])(Button|IconButton)[[:space:]]*\{/)) opens = RSTART + RLENGTH - 1
      for (i = 1; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "{") { depth++; button[depth] = (i == opens) }
        else if (c == "}") { button[depth] = 0; depth-- }
      }
    }')
  refuse_found "$found" 'a button named by Accessible.name, set its accessible_label'
}

if [[ "${1:-}" == "--button-names" ]]; then
  check_button_names "${2:-$root/ui}"
  echo "lint-qml: every button named by its accessible_label"
  exit 0
fi

# Lists every call under $1 with which a screen brings something into view itself, outside the
# shared widgets and the tests, and fails if there is one: `ScrollIntoView.show`,
# `ScrollIntoView.arrange_up` and any call of ViewPlace (`place`, `place_at_index`, `show` …). A
# screen names what comes into view and when to the shared part, which shows it again as the
# language changes, the page is laid out anew or its view given another height: an answer or a
# message to an AnswerInView (a field's refusal to a RefusalInView, a row's line too, shown by its
# list), a row that arrives to RowArrival, a list's new model to ListPosition, a page back at its
# top to ScrollIntoView.back_to_start. A place the shared part cannot know says why on its line:
# `// placed by its screen: <why>`.
check_brought_into_view() {
  local folder=$1 file found="" hits
  while IFS= read -r -d '' file; do
    [[ ${file#"$folder"/} == widgets/* ]] && continue
    hits=$(grep -nHE '(\bScrollIntoView\.(show|arrange_up)|\bViewPlace\.[[:alnum:]_]+)[[:space:]]*\(' "$file" |
           grep -vE '// placed by its screen: *[[:alnum:]]' || true)
    [[ -n "$hits" ]] && found+="${found:+$'\n'}$hits"
  done < <(files_outside_tests "$folder" '*.qml' '*.js')
  refuse_found "$found" 'brought into view by the screen itself: name it to the shared part (AnswerInView, RefusalInView, RowArrival, ListPosition, ScrollIntoView.back_to_start), or say why on the line in the comment "placed by its screen: <why>"'
}

if [[ "${1:-}" == "--brought-into-view" ]]; then
  check_brought_into_view "${2:-$root/ui}"
  echo "lint-qml: nothing brought into view by a screen itself"
  exit 0
fi

if [[ "${1:-}" == "--view-moves" ]]; then
  check_view_moves "${2:-$root/ui}"
  echo "lint-qml: every view moved through ViewPlace"
  exit 0
fi

if [[ "${1:-}" == "--loading-words" ]]; then
  check_loading_words "${2:-$root/ui}" "${3:-$root/app/src}"
  echo "lint-qml: one loading word"
  exit 0
fi

if [[ "${1:-}" == "--numbered-cpp-values" ]]; then
  check_numbered_cpp_values "${2:-$root/app/src}"
  echo "lint-qml: no numbered listed value in the C++"
  exit 0
fi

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
check_numbered_cpp_values "$root/app/src"
check_loading_words "$root/ui" "$root/app/src"
check_view_moves "$root/ui"
check_button_names "$root/ui"
check_brought_into_view "$root/ui"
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
