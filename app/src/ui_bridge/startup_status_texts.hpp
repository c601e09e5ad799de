#pragma once

#include <string_view>

namespace quillmoor::app {

// The start-up window's status line for `message`, a French text of the start-up code, in
// the UI translation language `ui_language_index`. Only the messages the window knows are
// shown: any other non-empty message reads "Impossible d’ouvrir ce fichier.", so that a raw
// text from deeper down never reaches the user.
std::string_view startup_status_text(std::string_view message, int ui_language_index);

}  // namespace quillmoor::app
