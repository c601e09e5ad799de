/*
 * Joins a caption and its value with one shared separator table, so the Qt and standard string
 * forms punctuate alike.
 */
#include "labelled_text.hpp"

#include "text_of.hpp"

namespace quillmoor::app {

namespace {

constexpr LanguageTable label_separator{.fr = " : ", .en = ": ", .es = ": ", .pt = ": ", .de = ": "};

}  // namespace

QString labelled_text(const QString& label, const QString& value, UiLanguageSlot slot) {
    // The Source and French slots both pick " : "; German picks ": ".
    return label + text_of(pick_language(label_separator, slot_language(slot))) + value;
}

std::string labelled_text(std::string_view label, std::string_view value, DataLanguage language) {
    std::string out{label};
    out += pick_language(label_separator, language);
    out += value;
    return out;
}

}  // namespace quillmoor::app
