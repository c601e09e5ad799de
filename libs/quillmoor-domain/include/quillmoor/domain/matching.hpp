#pragma once

#include <string>
#include <string_view>

namespace quillmoor::domain {

// Folds one character for label matching: Latin-1 accented letters to their
// plain upper-case letter, "ß" to "S", ASCII letters upper-cased, and every
// other character (digits, punctuation, white space, other scripts) to a space.
[[nodiscard]] char fold_match_char(char32_t cp) noexcept;

// False for a word normalisation drops: fewer than 2 letters, a bank-statement
// filler word ("CB", "VIR", "PRLV", ...), or a run of "X" (a masked number).
[[nodiscard]] bool keep_match_word(std::string_view word) noexcept;

// Folds every character, splits at spaces, keeps the words `keep_match_word`
// accepts and joins them with single spaces. May be empty.
[[nodiscard]] std::string normalize_match_text(std::string_view text);

// True when the normalised `pattern` occurs in the normalised `label` as whole,
// adjacent words in the same order. Normalises neither argument.
[[nodiscard]] bool contains_words(std::string_view pattern, std::string_view label);

}  // namespace quillmoor::domain
