#pragma once

#include <string_view>

#include "language_table.hpp"

namespace quillmoor::app {

// The start-up window's status line for `message`, a French text of the start-up code, in
// the UI translation language of `slot`. Only the messages the window knows are
// shown: any other non-empty message reads "Impossible d’ouvrir ce fichier.", so that a raw
// text from deeper down never reaches the user.
std::string_view startup_status_text(std::string_view message, UiLanguageSlot slot);

}  // namespace quillmoor::app
