#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "controllers/common/held_text.hpp"
#include "language_table.hpp"
#include "main_window.hpp"

namespace quillmoor::app::controllers::common {

// A refusal an editor shows, a held text that its page says again (a reload of the page's
// lists or a change of language words it again instead of dropping it) while the editor
// stays open, with the opening of the editor it belongs to where the page counts its
// openings.
struct HeldRefusal : HeldText {
    std::uint64_t opening = 0;
};

// Shows the refusal worded by `wording` in the window's language on `line`, and holds it.
void show_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held,
                       std::function<std::string(DataLanguage)> wording, std::uint64_t opening = 0);
// Says the held refusal again in the window's language while its editor stays open; with the
// editor closed it goes, and so does its line.
void restate_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held, bool editor_open);
// Lets the held refusal go once `line` shows anything else.
void forget_replaced_refusal(const MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held);

}  // namespace quillmoor::app::controllers::common
