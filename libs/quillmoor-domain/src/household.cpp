/*
 * Creates households and people with checked names, and supplies the name and owner checks that
 * other domain types use too. A name is stored trimmed but otherwise as given; the looser reading
 * used to compare two names is built on demand and not kept.
 */
#include "quillmoor/domain/household.hpp"

#include <unordered_set>

#include "quillmoor/domain/matching.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

std::expected<std::string, DomainError> checked_name(std::string_view text, DomainError::Kind kind, std::size_t max) {
    const auto trimmed = trim_whitespace(text);
    const auto chars = count_code_points(trimmed);
    // Length counts code points after trimming, so accented letters are not charged per byte and a
    // name of only white space is refused as empty.
    if (chars < 1 || chars > max) return std::unexpected(DomainError::too_long(kind, max));
    return std::string{trimmed};
}

namespace {

// The name as it reads: lower-cased, a Latin letter's accent dropped, white space left out.
std::string reading_of(std::string_view text) {
    const std::string lowered = to_lower(text);
    std::string out;
    out.reserve(lowered.size());
    for (std::size_t pos = 0; pos < lowered.size();) {
        const char32_t cp = next_code_point(lowered, pos);
        if (is_white_space(cp)) continue;
        // A space from fold_match_char means there is no base letter to use, and the code point is
        // kept as it is.
        if (const char base = fold_match_char(cp); base != ' ') {
            out += static_cast<char>(base - 'A' + 'a');
        } else {
            append_utf8(out, cp);
        }
    }
    return out;
}

}  // namespace

// With white space and case ignored, "Ann Lee" and "annlee" read alike.
bool names_read_alike(std::string_view a, std::string_view b) { return reading_of(a) == reading_of(b); }

std::expected<void, DomainError> checked_owners(const std::vector<EntityId>& owners, DomainError::Kind empty,
                                                DomainError::Kind duplicated) {
    if (owners.empty()) return std::unexpected(DomainError{empty});
    // A set drops repeats, so a smaller size than the list's means some owner is listed twice. The
    // caller supplies both error kinds.
    const std::unordered_set<EntityId> distinct(owners.begin(), owners.end());
    if (distinct.size() != owners.size()) return std::unexpected(DomainError{duplicated});
    return {};
}

std::expected<Household, DomainError> Household::create(EntityId id, std::string_view name) {
    auto checked = checked_name(name, DomainError::Kind::InvalidHouseholdName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Household{id, std::move(*checked)};
}

std::expected<Person, DomainError> Person::create(EntityId id, EntityId household_id, std::string_view display_name) {
    auto checked = checked_name(display_name, DomainError::Kind::InvalidPersonName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Person{id, household_id, std::move(*checked)};
}

}  // namespace quillmoor::domain
