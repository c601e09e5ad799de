#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language_table.hpp"
#include "quillmoor/application/error.hpp"

namespace quillmoor::app::controllers {

// The line of a refusal that names the date bounding an account (a confirmed
// statement a new entry must follow, a confirmed opening no entry may precede, a
// statement dated after today, the last statement a new one must follow), in `language`, with the date in the regional
// format; none for any other refusal. Every screen that writes entries or checks a statement shows it as it is, so the
// user reads the same sentence wherever the entry was typed.
[[nodiscard]] std::optional<std::string> date_limit_text(const application::ApplicationError& error,
                                                         DataLanguage language);

}  // namespace quillmoor::app::controllers
