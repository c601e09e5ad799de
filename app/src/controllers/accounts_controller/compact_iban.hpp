#pragma once

#include <string>
#include <string_view>

namespace quillmoor::app::controllers::accounts_controller {

// The IBAN as copied to the clipboard: the text without its Unicode White_Space
// characters (spaces, tabs, line breaks, no-break spaces...). Everything else is kept as
// it is, zero-width characters and separators included; case is not changed and the
// text is not checked as an IBAN.
[[nodiscard]] std::string compact_iban(std::string_view text);

}  // namespace quillmoor::app::controllers::accounts_controller
