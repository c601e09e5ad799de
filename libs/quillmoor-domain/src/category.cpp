/*
 * Creates categories and the text rules that point to them, and converts category kinds to and
 * from text. The create functions check their text before building an object, while the with_
 * methods return a changed copy and leave the original as it was.
 */
#include "quillmoor/domain/category.hpp"

#include <array>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/matching.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

// Position matters: parse casts the index to a Value and as_str indexes by value_, so the order
// has to follow the enumerators.
constexpr std::array<std::string_view, 2> category_kind_texts{"income", "expense"};

}  // namespace

std::optional<CategoryKind> CategoryKind::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < category_kind_texts.size(); ++i)
        if (category_kind_texts[i] == text) return CategoryKind{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view CategoryKind::as_str() const noexcept { return category_kind_texts[value_]; }

std::expected<Category, DomainError> Category::create(EntityId id, EntityId household_id, std::string_view name,
                                                      CategoryKind kind) {
    auto checked = checked_name(name, DomainError::Kind::InvalidCategoryName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Category{id, household_id, std::move(*checked), kind};
}

Category Category::with_group_name(std::string group_name) const {
    Category result = *this;
    result.group_name_ = std::move(group_name);
    return result;
}

Category Category::with_preset(std::string group_name, std::string preset_key) const {
    Category result = *this;
    result.group_name_ = std::move(group_name);
    result.preset_key_ = std::move(preset_key);
    return result;
}

// A root is its own group: its group name equals its own id as text. A category without a group
// name is not a root.
bool Category::is_group_root() const { return group_name_ && *group_name_ == id_.to_string(); }

std::expected<CategoryRule, DomainError> CategoryRule::create(EntityId id, EntityId household_id,
                                                              std::string_view pattern, EntityId category_id) {
    // The normalized pattern is also what gets stored, so text that shrinks below the minimum
    // during normalization is refused even if the typed pattern was long enough.
    auto normalized = normalize_match_text(pattern);
    // The limit applies to what matching will use, not to what was typed.
    const auto chars = count_code_points(normalized);
    if (chars < min_rule_pattern_chars || chars > max_rule_pattern_chars)
        return std::unexpected(DomainError{DomainError::Kind::InvalidCategoryRulePattern});
    return CategoryRule{id, household_id, std::move(normalized), category_id};
}

}  // namespace quillmoor::domain
