/*
 * Tests the text matching behind category rules, from single characters up to whole labels.
 * Characters fold to A-Z or a space, short and filler words are dropped, and the remaining words
 * are joined by single spaces. `contains_words` then looks for a pattern inside a label, and its
 * cases use text already in that form.
 */
#include "quillmoor/domain/matching.hpp"

#include <gtest/gtest.h>

using namespace quillmoor::domain;

namespace {

TEST(FoldMatchChar, MapsLatinOneLettersAndBlanksEverythingElse) {
    const std::u32string to_a = U"ÀÁÂÃÄÅàáâãäå";
    for (char32_t c : to_a) EXPECT_EQ(fold_match_char(c), 'A') << static_cast<unsigned>(c);
    const std::pair<std::u32string, char> groups[] = {
        {U"Çç", 'C'},         {U"ÈÉÊËèéêë", 'E'}, {U"ÌÍÎÏìíîï", 'I'}, {U"Ññ", 'N'},
        {U"ÒÓÔÕÖòóôõö", 'O'}, {U"ÙÚÛÜùúûü", 'U'}, {U"ß", 'S'},        {U"az", 'Z'},
    };
    for (const auto& [chars, folded] : groups) {
        for (char32_t c : chars) {
            // The last group mixes two plain letters, so its a is expected as A rather than as the
            // group's Z.
            const char expected = (c == U'a') ? 'A' : folded;
            EXPECT_EQ(fold_match_char(c), expected) << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(fold_match_char(U'Q'), 'Q');
    // Latin-1 letters outside the table, signs, digits, white space and other scripts.
    for (char32_t c : std::u32string{U"ÆæÐðØøÝýÞþÿ×÷09 \t\n-/°ŒœЖΩ€\u00A0"})
        EXPECT_EQ(fold_match_char(c), ' ') << static_cast<unsigned>(c);
}

TEST(KeepMatchWord, DropsShortFillerAndMaskedWordsOnly) {
    for (auto word : {"", "A", "CB", "DU", "VIR", "DAB", "PRLV", "SEPA", "FACT", "CARTE", "RETRAIT", "FACTURE",
                      "PAIEMENT", "VIREMENT", "PAIEMENTS", "PRELEVEMENT", "XX", "XXXX"})
        EXPECT_FALSE(keep_match_word(word)) << word;
    // Fillers match as whole words only, so CBX and PRLVT stay. A word counts as masked when it is
    // all X; AX and XAX hold another letter.
    for (auto word : {"CBX", "PRLVT", "XAX", "AX", "LOYER", "DUO"}) EXPECT_TRUE(keep_match_word(word)) << word;
}

TEST(NormalizeMatchText, Examples) {
    // In the first case the accents fold, PRELEVEMENT is a filler, N is left as a lone letter once
    // the sign becomes a space, and the digits vanish, so only LOYER remains. ß gives a single S,
    // and Œ is blanked rather than spelled out.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Prélèvement  loyer n°12", "LOYER"},
        {"Épicerie du coin", "EPICERIE COIN"},
        {"Straße", "STRASE"},
        {"Œuvre", "UVRE"},
        {"CB 4521 XXXX", ""},
        {"12/03", ""},
        {"", ""},
        {"VIR SEPA Boulangerie", "BOULANGERIE"},
        {"  carte-bleue\tSNCF\u00A0paris  ", "BLEUE SNCF PARIS"},
        {"amazon.fr*mktp", "AMAZON FR MKTP"},
        {"a\xFF"
         "b",
         ""},  // an invalid byte folds to a space like any other non-letter
    };
    for (const auto& [text, normalized] : cases) EXPECT_EQ(normalize_match_text(text), normalized) << text;
}

TEST(ContainsWords, MatchesWholeAdjacentWordsInOrder) {
    struct Case {
        std::string_view pattern, label;
        bool matches;
    };
    // Pattern words must be adjacent, so an unnormalised label with DU between them does not
    // match; normalising it first would remove DU and make it match.
    const Case cases[] = {
        {"LOYER", "LOYER MARS", true},
        {"LOYER", "LOYERS MARS", false},
        {"LOYER", "MARS LOYER", true},
        {"LOYER", "LOYER", true},
        {"OYER", "LOYER", false},
        {"EPICERIE COIN", "EPICERIE COIN PARIS", true},
        {"EPICERIE COIN", "COIN EPICERIE", false},
        {"EPICERIE COIN", "EPICERIES COIN", false},
        {"EPICERIE COIN", "EPICERIE DU COIN", false},
        {"LOYER", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains_words(c.pattern, c.label), c.matches) << c.pattern << " in " << c.label;
}

}  // namespace
