#include "controllers/accounts_controller/compact_iban.hpp"

#include "quillmoor/domain/text.hpp"

namespace quillmoor::app::controllers::accounts_controller {

std::string compact_iban(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = domain::next_code_point(text, pos);
        // The original bytes, so that a byte that is not UTF-8 passes unchanged.
        if (!domain::is_white_space(cp)) out.append(text.substr(start, pos - start));
    }
    return out;
}

}  // namespace quillmoor::app::controllers::accounts_controller
