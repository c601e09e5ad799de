#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

// Stored in `frequency` as its text.
class RecurringFrequency {
public:
    enum Value : std::uint8_t { Weekly, Monthly, Yearly };

    constexpr RecurringFrequency(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }           // NOLINT: usable in switch

    // Exact match of "weekly", "monthly" or "yearly"; anything else gives no value.
    [[nodiscard]] static std::optional<RecurringFrequency> parse(std::string_view text) noexcept;
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// A standard rule, or a transfer with the account the money goes to.
class RecurringRuleKind {
public:
    enum Value : std::uint8_t { Standard, Transfer };

    [[nodiscard]] static RecurringRuleKind standard() noexcept { return RecurringRuleKind{}; }
    [[nodiscard]] static RecurringRuleKind transfer(EntityId destination_account_id) noexcept {
        return RecurringRuleKind{destination_account_id};
    }

    // Exact match of the stored word "standard" or "transfer".
    [[nodiscard]] static std::optional<Value> parse(std::string_view text) noexcept;
    [[nodiscard]] std::string_view as_str() const noexcept;

    [[nodiscard]] Value value() const noexcept { return destination_ ? Transfer : Standard; }
    [[nodiscard]] bool is_transfer() const noexcept { return destination_.has_value(); }
    // Present exactly for a transfer.
    [[nodiscard]] const std::optional<EntityId>& destination_account_id() const noexcept { return destination_; }

    friend bool operator==(const RecurringRuleKind&, const RecurringRuleKind&) = default;

private:
    RecurringRuleKind() noexcept = default;
    explicit RecurringRuleKind(EntityId destination) noexcept : destination_(destination) {}

    std::optional<EntityId> destination_;
};

// One due date of a rule, with the values in force on that date.
struct RecurringOccurrence {
    EntityId recurring_rule_id;
    CalendarDate occurrence_date;
    EntityId account_id;
    std::string label;
    Money amount;
    RecurringRuleKind rule_kind;
    std::optional<EntityId> category_id;

    // What the occurrence does to `account`: a transfer's amount arrives on the
    // destination and leaves the source (negated); a standard occurrence's amount
    // is booked on its account. None for any other account.
    [[nodiscard]] std::expected<std::optional<Money>, DomainError> signed_amount_for_account(
        const EntityId& account) const;

    friend bool operator==(const RecurringOccurrence&, const RecurringOccurrence&) = default;
};

// A payment that repeats: one version of a rule. Negative amounts leave the
// account, positive ones arrive; a transfer moves a positive amount from
// `account_id` to its destination. `start_date` anchors the schedule.
class RecurringRule {
public:
    // Checks, in order: the account's household, a non-zero amount, the account's
    // currency, the label, the date range, then the category's household and kind
    // (expense for a negative amount, income for a positive one).
    [[nodiscard]] static std::expected<RecurringRule, DomainError> create(
        EntityId id, EntityId household_id, const Account& account, std::string_view label, Money amount,
        const std::optional<Category>& category, RecurringFrequency frequency, CalendarDate start_date,
        std::optional<CalendarDate> end_date, bool active);

    // For stored rules and revisions: checks the amount, the label and the date
    // range only (the schema guards the rest). The rule is standard; the reader
    // applies the stored kind with `with_stored_kind`.
    [[nodiscard]] static std::expected<RecurringRule, DomainError> from_row(
        EntityId id, EntityId household_id, EntityId account_id, std::string_view label, Money amount,
        std::optional<EntityId> category_id, RecurringFrequency frequency, CalendarDate start_date,
        std::optional<CalendarDate> end_date, bool active);

    // Sets the kind read from storage, unchecked.
    [[nodiscard]] RecurringRule with_stored_kind(RecurringRuleKind kind) const;

    // Checks, in order: the destination's household, its currency, a different
    // account, a positive amount, no category. The rule becomes a transfer.
    [[nodiscard]] std::expected<RecurringRule, DomainError> check_transfer(const Account& destination) const;

    // `payment` is the monthly payment already negated. Checks its currency, then
    // that it is negative and the rule is not a transfer. The rule takes the
    // payment as its amount and loses its category.
    [[nodiscard]] std::expected<RecurringRule, DomainError> check_mortgage_terms(const Money& payment) const;

    [[nodiscard]] std::expected<RecurringRule, DomainError> with_start_date(CalendarDate start_date) const;

    // The occurrences from `from` to `to`, both included, in date order. Each
    // date is computed from the anchor, so a rule on the 31st comes back to the
    // 31st after a shorter month. Never fails: a date that cannot exist ends the list.
    [[nodiscard]] std::vector<RecurringOccurrence> occurrences_between(CalendarDate from, CalendarDate to) const;

    // The first occurrence on or after `date` within one period ahead (8, 40 or
    // 370 days), or none.
    [[nodiscard]] std::optional<CalendarDate> first_occurrence_from(CalendarDate date) const;

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] const EntityId& account_id() const noexcept { return account_id_; }
    [[nodiscard]] const std::string& label() const noexcept { return label_; }
    [[nodiscard]] const Money& amount() const noexcept { return amount_; }
    [[nodiscard]] const std::optional<EntityId>& category_id() const noexcept { return category_id_; }
    [[nodiscard]] RecurringFrequency frequency() const noexcept { return frequency_; }
    [[nodiscard]] CalendarDate start_date() const noexcept { return start_date_; }
    [[nodiscard]] const std::optional<CalendarDate>& end_date() const noexcept { return end_date_; }
    [[nodiscard]] bool active() const noexcept { return active_; }
    [[nodiscard]] const RecurringRuleKind& rule_kind() const noexcept { return rule_kind_; }

    friend bool operator==(const RecurringRule&, const RecurringRule&) = default;

private:
    RecurringRule(EntityId id, EntityId household_id, EntityId account_id, std::string label, Money amount,
                  std::optional<EntityId> category_id, RecurringFrequency frequency, CalendarDate start_date,
                  std::optional<CalendarDate> end_date, bool active)
        : id_(id), household_id_(household_id), account_id_(account_id), label_(std::move(label)),
          amount_(std::move(amount)), category_id_(category_id), frequency_(frequency), start_date_(start_date),
          end_date_(end_date), active_(active) {}

    [[nodiscard]] std::vector<CalendarDate> dates_between(CalendarDate from, CalendarDate to) const;

    EntityId id_;
    EntityId household_id_;
    EntityId account_id_;
    std::string label_;
    Money amount_;
    std::optional<EntityId> category_id_;
    RecurringFrequency frequency_;
    CalendarDate start_date_;
    std::optional<CalendarDate> end_date_;
    bool active_;
    RecurringRuleKind rule_kind_ = RecurringRuleKind::standard();
};

// A rule's values from `effective_from` on; `rule.start_date()` is the schedule
// anchor, distinct from `effective_from`.
struct RecurringRuleRevision {
    RecurringRule rule;
    CalendarDate effective_from;

    friend bool operator==(const RecurringRuleRevision&, const RecurringRuleRevision&) = default;
};

// The occurrences of one rule over its revisions (in any order), from `from` to
// `to` included: each revision decides the dates and values of the days it is in
// force (up to the day before the next revision). Sorted by date, then rule id.
[[nodiscard]] std::vector<RecurringOccurrence> recurring_occurrences_between(
    std::vector<RecurringRuleRevision> revisions, CalendarDate from, CalendarDate to);

}  // namespace quillmoor::domain
