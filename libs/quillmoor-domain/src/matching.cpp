/*
 * Reduces bank statement text to plain capital words so that texts can be compared regardless of
 * case, common accents, digits or punctuation. normalize_match_text folds the text one code point
 * at a time, splits the result into words and joins them with single spaces. contains_words then
 * looks for one such text inside another as a run of whole words. It folds nothing itself, so both
 * of its arguments need to be normalized beforehand.
 */
#include "quillmoor/domain/matching.hpp"

#include <array>

#include "quillmoor/domain/collection_routines.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

// Words of bank statements that say nothing about the payee.
constexpr std::array<std::string_view, 14> filler_words{"CB",       "DU",       "VIR",       "DAB",        "PRLV",
                                                        "SEPA",     "FACT",     "CARTE",     "RETRAIT",    "FACTURE",
                                                        "PAIEMENT", "VIREMENT", "PAIEMENTS", "PRELEVEMENT"};

}  // namespace

// Anything outside the listed letters, digits included, becomes a space and so ends a word:
// "Café-24" gives "CAFE" and three spaces. Accents are recognized only in composed letters; a
// separate combining accent would turn into a space and split the word.
char fold_match_char(char32_t cp) noexcept {
    if (cp >= U'A' && cp <= U'Z') return static_cast<char>(cp);
    if (cp >= U'a' && cp <= U'z') return static_cast<char>(cp - U'a' + U'A');
    switch (cp) {
    case U'À':
    case U'Á':
    case U'Â':
    case U'Ã':
    case U'Ä':
    case U'Å':
    case U'à':
    case U'á':
    case U'â':
    case U'ã':
    case U'ä':
    case U'å': return 'A';
    case U'Ç':
    case U'ç': return 'C';
    case U'È':
    case U'É':
    case U'Ê':
    case U'Ë':
    case U'è':
    case U'é':
    case U'ê':
    case U'ë': return 'E';
    case U'Ì':
    case U'Í':
    case U'Î':
    case U'Ï':
    case U'ì':
    case U'í':
    case U'î':
    case U'ï': return 'I';
    case U'Ñ':
    case U'ñ': return 'N';
    case U'Ò':
    case U'Ó':
    case U'Ô':
    case U'Õ':
    case U'Ö':
    case U'ò':
    case U'ó':
    case U'ô':
    case U'õ':
    case U'ö': return 'O';
    case U'Ù':
    case U'Ú':
    case U'Û':
    case U'Ü':
    case U'ù':
    case U'ú':
    case U'û':
    case U'ü': return 'U';
    case U'ß': return 'S';
    default: return ' ';
    }
}

// Expects folded text, since the filler words are in capitals: "sepa" would be kept. A run of X
// such as "XXXX" is dropped because find_first_not_of finds no other letter in it.
bool keep_match_word(std::string_view word) noexcept {
    if (word.size() < 2) return false;
    for (auto filler : filler_words)
        if (word == filler) return false;
    return word.find_first_not_of('X') != std::string_view::npos;
}

std::string normalize_match_text(std::string_view text) {
    std::string folded;
    // One char is written per code point, so the byte count of the text is room enough.
    folded.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) folded.push_back(fold_match_char(next_code_point(text, pos)));

    std::string out;
    for (const std::string_view word : meaningful_words(folded)) {
        if (!out.empty()) out.push_back(' ');
        out.append(word);
    }
    return out;
}

// The words must be adjacent and in order: "GREEN MARKET" is found in "THE GREEN MARKET SHOP" but
// not in "GREEN FARM MARKET", and "MARK" is not found in "MARKET". An empty pattern becomes two
// spaces, which an empty label contains but a label with single spaces between words does not.
bool contains_words(std::string_view pattern, std::string_view label) {
    // Padding both sides with a space makes a substring match a whole-word match.
    std::string padded_label;
    padded_label.reserve(label.size() + 2);
    padded_label.append(" ").append(label).append(" ");
    std::string padded_pattern;
    padded_pattern.reserve(pattern.size() + 2);
    padded_pattern.append(" ").append(pattern).append(" ");
    return padded_label.find(padded_pattern) != std::string::npos;
}

}  // namespace quillmoor::domain
