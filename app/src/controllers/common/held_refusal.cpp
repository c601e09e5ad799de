/*
 * Keeps an editor's refusal in an optional the caller owns, so that it can be worded again or let
 * go. The text last shown tells whether the line still carries it.
 */
#include "controllers/common/held_refusal.hpp"

#include <utility>

#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

void show_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held,
                       std::function<std::string(DataLanguage)> wording, std::uint64_t opening) {
    held = HeldRefusal{{.wording = std::move(wording), .shown = {}}, opening};
    word_held_text(window, line, *held);
}

void restate_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held, bool editor_open) {
    if (!held) return;
    if (editor_open) return show_held_refusal(window, line, held, std::move(held->wording), held->opening);
    // Compared before the reset, which destroys the text to compare with. A line that something
    // else has written since is left alone.
    const bool shown = (window.*line.read)() == text_of(held->shown);
    held.reset();
    if (shown) (window.*line.write)(QString());
}

void forget_replaced_refusal(const MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held) {
    if (held && (window.*line.read)() != text_of(held->shown)) held.reset();
}

}  // namespace quillmoor::app::controllers::common
