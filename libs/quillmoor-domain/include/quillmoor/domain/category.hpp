#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// Stored in `categories.kind` as its text.
class CategoryKind {
public:
    enum Value : std::uint8_t { Income, Expense };

    constexpr CategoryKind(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }     // NOLINT: usable in switch

    // Exact, case-sensitive match of "income" or "expense"; anything else gives no value.
    [[nodiscard]] static std::optional<CategoryKind> parse(std::string_view text) noexcept;
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

class Category {
public:
    // The name is trimmed and must hold 1 to 100 characters. No group, no preset key.
    [[nodiscard]] static std::expected<Category, DomainError> create(EntityId id, EntityId household_id,
                                                                     std::string_view name, CategoryKind kind);

    // Any text is accepted as a group key; the preset key is kept.
    [[nodiscard]] Category with_group_name(std::string group_name) const;
    [[nodiscard]] Category with_preset(std::string group_name, std::string preset_key) const;

    // A category heads its group when the group key is its own identifier text,
    // compared byte for byte (an upper-case form is another key).
    [[nodiscard]] bool is_group_root() const;

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] CategoryKind kind() const noexcept { return kind_; }
    [[nodiscard]] const std::optional<std::string>& group_name() const noexcept { return group_name_; }
    [[nodiscard]] const std::optional<std::string>& preset_key() const noexcept { return preset_key_; }

    friend bool operator==(const Category&, const Category&) = default;

private:
    Category(EntityId id, EntityId household_id, std::string name, CategoryKind kind)
        : id_(id), household_id_(household_id), name_(std::move(name)), kind_(kind) {}

    EntityId id_;
    EntityId household_id_;
    std::string name_;
    CategoryKind kind_;
    std::optional<std::string> group_name_;
    std::optional<std::string> preset_key_;
};

inline constexpr std::size_t min_rule_pattern_chars = 2;
inline constexpr std::size_t max_rule_pattern_chars = 100;

// A transaction label containing `pattern` as whole words belongs to `category_id`.
class CategoryRule {
public:
    // Stores the pattern normalised (`normalize_match_text`); the normalised text
    // must hold 2 to 100 characters, else InvalidCategoryRulePattern.
    [[nodiscard]] static std::expected<CategoryRule, DomainError> create(EntityId id, EntityId household_id,
                                                                         std::string_view pattern,
                                                                         EntityId category_id);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const std::string& pattern() const noexcept { return pattern_; }
    [[nodiscard]] const EntityId& category_id() const noexcept { return category_id_; }

    friend bool operator==(const CategoryRule&, const CategoryRule&) = default;

private:
    CategoryRule(EntityId id, EntityId household_id, std::string pattern, EntityId category_id)
        : id_(id), household_id_(household_id), pattern_(std::move(pattern)), category_id_(category_id) {}

    EntityId id_;
    EntityId household_id_;
    std::string pattern_;
    EntityId category_id_;
};

}  // namespace quillmoor::domain
