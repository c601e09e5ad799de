#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/recurring.hpp"
#include "quillmoor/domain/sort_orders.hpp"
#include "quillmoor/domain/transaction.hpp"

// The small routines that turn the lists and maps a service holds into the
// lists it hands on: filters, record-building maps, sums of amounts, the choice
// of one element by a ranking, and the key lists of the cached-key sorts. Each
// builds its result from its arguments alone; the input keeps its order and is
// left as it was unless it is taken by value.
namespace quillmoor::domain {

// ---- Dashboard: coming payments

struct UpcomingOccurrence {
    RecurringOccurrence occurrence;
};
struct UpcomingPlannedTransaction {
    StandardTransaction transaction;
};
struct UpcomingPlannedTransfer {
    Transfer transfer;
};
// Ranked in this order on one date.
using UpcomingItem = std::variant<UpcomingOccurrence, UpcomingPlannedTransaction, UpcomingPlannedTransfer>;

// Occurrences dated from `first` (included) to `end` (excluded), each (rule,
// date) once, then the planned standard transactions, then the planned
// transfers of the window, each group in list order.
[[nodiscard]] std::vector<UpcomingItem> upcoming_candidates(std::span<const RecurringOccurrence> occurrences,
                                                            std::span<const StandardTransaction> standard,
                                                            std::span<const Transfer> transfers, CalendarDate first,
                                                            CalendarDate end);

// Date, rank, id text, each computed once per item; for `sort_upcoming_items`.
[[nodiscard]] std::vector<Keyed<UpcomingSortKey>> upcoming_sort_keys(std::span<const UpcomingItem> items);

// ---- Sums of amounts

// One Money of `expected`, summed in 128 bits and narrowed once at the end
// (MoneyOverflow when the total leaves 64 bits); the first amount in another
// currency is CurrencyMismatch. An empty list gives zero.
[[nodiscard]] std::expected<Money, DomainError> sum_money_values(std::span<const Money> values, Currency expected);
[[nodiscard]] std::expected<Money, DomainError> sum_referenced_money(std::span<const Money* const> values,
                                                                     Currency expected);

// ---- Financial calendar

enum class CalendarEventKind : std::uint8_t { Income, Expense, Mortgage, Transfer, OtherBankMovement };
enum class CalendarEventStatus : std::uint8_t {
    Posted,
    FutureDatedPosting,
    Planned,
    ScheduledByRule,
    Cancelled,
    SourceToVerify,
};

// One account line of a calendar event; negative amounts leave the account.
struct CalendarEventEntry {
    Money amount;
    EntityId account_id;

    friend bool operator==(const CalendarEventEntry&, const CalendarEventEntry&) = default;
};

struct CalendarFilter {
    std::optional<EntityId> account;
    // Income, expense, mortgage, transfer, other bank movement.
    std::array<bool, 5> kind_shown{true, true, true, true, true};
    // Posted (with future-dated postings), pending (planned, by rule, source to
    // verify), cancelled.
    std::array<bool, 3> status_group_shown{true, true, true};
};

[[nodiscard]] constexpr std::size_t calendar_status_group(CalendarEventStatus status) noexcept {
    switch (status) {
    case CalendarEventStatus::Posted:
    case CalendarEventStatus::FutureDatedPosting: return 0;
    case CalendarEventStatus::Cancelled: return 2;
    default: return 1;
    }
}

// Events (with `entries`, `kind`, `status`) that pass the filter: one entry on
// its account when one is set, a kind shown, a status group shown; in order.
template <typename Event>
[[nodiscard]] std::vector<const Event*> calendar_filtered_events(std::span<const Event> events,
                                                                 const CalendarFilter& filter) {
    std::vector<const Event*> kept;
    for (const Event& event : events) {
        if (filter.account) {
            bool on_account = false;
            for (const auto& entry : event.entries) on_account = on_account || entry.account_id == *filter.account;
            if (!on_account) continue;
        }
        if (!filter.kind_shown[static_cast<std::size_t>(event.kind)]) continue;
        if (!filter.status_group_shown[calendar_status_group(event.status)]) continue;
        kept.push_back(&event);
    }
    return kept;
}

// The amount shown for an event: with an account, its first entry on it;
// without, nothing for a transfer of exactly two entries, else the first entry.
template <typename Event>
[[nodiscard]] std::optional<Money> calendar_event_shown_amount(const Event& event,
                                                               const std::optional<EntityId>& account) {
    if (account) {
        for (const auto& entry : event.entries) {
            if (entry.account_id == *account) return entry.amount;
        }
        return std::nullopt;
    }
    if (event.kind == CalendarEventKind::Transfer && event.entries.size() == 2) return std::nullopt;
    if (event.entries.empty()) return std::nullopt;
    return event.entries.front().amount;
}

struct CalendarCurrencyTotals {
    Currency currency;
    Money incoming;
    Money outgoing;
    std::uint64_t count = 0;
    bool source_to_verify = false;

    friend bool operator==(const CalendarCurrencyTotals&, const CalendarCurrencyTotals&) = default;
};

// Over the events that pass the filter and whose first entry is in `currency`:
// their count, whether one has a source to verify, and the sums of their shown
// amounts above zero and at or below zero, leaving out other bank movements and
// cancelled or unverified events.
template <typename Event>
[[nodiscard]] std::expected<CalendarCurrencyTotals, DomainError> calendar_currency_totals(std::span<const Event> events,
                                                                                          const CalendarFilter& filter,
                                                                                          const Currency& currency) {
    std::uint64_t count = 0;
    bool source_to_verify = false;
    std::vector<Money> incoming;
    std::vector<Money> outgoing;
    for (const Event* event : calendar_filtered_events(events, filter)) {
        if (event->entries.empty() || event->entries.front().amount.currency != currency) continue;
        ++count;
        source_to_verify = source_to_verify || event->status == CalendarEventStatus::SourceToVerify;
        if (event->kind == CalendarEventKind::OtherBankMovement || event->status == CalendarEventStatus::Cancelled ||
            event->status == CalendarEventStatus::SourceToVerify) {
            continue;
        }
        auto shown = calendar_event_shown_amount(*event, filter.account);
        if (!shown) continue;
        (shown->amount_minor > 0 ? incoming : outgoing).push_back(std::move(*shown));
    }
    auto in = sum_money_values(incoming, currency);
    if (!in) return std::unexpected(std::move(in.error()));
    auto out = sum_money_values(outgoing, currency);
    if (!out) return std::unexpected(std::move(out.error()));
    return CalendarCurrencyTotals{currency, std::move(*in), std::move(*out), count, source_to_verify};
}

// ---- Net worth

// The entities of `currency_code` that are not archived and have a valuation
// in `latest`, each with a copy of that value.
template <typename Entity>
[[nodiscard]] std::vector<NetWorthRow<Entity>> net_worth_rows(std::span<const Entity> entities,
                                                              std::string_view currency_code,
                                                              const std::unordered_map<EntityId, Money>& latest) {
    std::vector<NetWorthRow<Entity>> rows;
    for (const Entity& entity : entities) {
        if (entity.archived() || entity.currency().code() != currency_code) continue;
        const auto found = latest.find(entity.id());
        if (found == latest.end()) continue;
        rows.push_back(NetWorthRow<Entity>{&entity, found->second});
    }
    return rows;
}

// Adds each row's money (taken by `money_of`) to `total` in 128 bits; a row in
// another currency is CurrencyMismatch (expected, row's), an overflow of the
// 128-bit total MoneyOverflow. Narrowing the total is the caller's.
template <typename Range, typename MoneyOf>
[[nodiscard]] std::expected<int128, DomainError> fold_row_money(const Range& rows, const Currency& expected,
                                                                int128 total, MoneyOf money_of) {
    for (const auto& row : rows) {
        const Money& money = money_of(row);
        if (money.currency != expected) {
            return std::unexpected(DomainError::currency_mismatch(expected.code(), money.currency.code()));
        }
        if (__builtin_add_overflow(total, static_cast<int128>(money.amount_minor), &total)) {
            return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
        }
    }
    return total;
}

// `start` plus the amounts, in 128 bits, each in `expected` (else
// CurrencyMismatch); MoneyOverflow when the 128-bit sum overflows.
[[nodiscard]] std::expected<int128, DomainError> sum_money_in_currency(int128 start, std::span<const Money> amounts,
                                                                       const Currency& expected);

// The same sum over rows with a `total`.
template <typename Range>
[[nodiscard]] std::expected<Money, DomainError> sum_category_rows(const Range& rows, const Currency& expected) {
    auto total = fold_row_money(rows, expected, 0, [](const auto& row) -> const Money& { return row.total; });
    if (!total) return std::unexpected(std::move(total.error()));
    const auto narrowed = narrow_to_i64(*total);
    if (!narrowed) return std::unexpected(DomainError{DomainError::Kind::MoneyOverflow});
    return Money{expected, *narrowed};
}

// Drives a one-step producer, which returns an expected of an optional item
// (none at its end), until its end or its first failure; on a failure the
// items gathered are dropped.
template <typename Producer>
[[nodiscard]] auto collect_until_error(Producer&& next)
    -> std::expected<std::vector<typename std::invoke_result_t<Producer&>::value_type::value_type>,
                     typename std::invoke_result_t<Producer&>::error_type> {
    using Item = typename std::invoke_result_t<Producer&>::value_type::value_type;
    std::vector<Item> items;
    while (true) {
        auto step = next();
        if (!step) return std::unexpected(std::move(step.error()));
        if (!*step) return items;
        items.push_back(std::move(**step));
    }
}

// The map's values in its key order; the map is consumed.
template <typename Map>
[[nodiscard]] std::vector<typename Map::mapped_type> map_values(Map&& map) {
    std::vector<typename Map::mapped_type> values;
    values.reserve(map.size());
    for (auto& [key, value] : map) values.push_back(std::move(value));
    return values;
}

// ---- Category suggestion

// Each rule whose category is in the list (the first with its id), with that
// category's kind; the others are dropped.
[[nodiscard]] std::vector<RuleWithKind> rules_with_category_kind(std::span<const CategoryRule> rules,
                                                                 std::span<const Category> categories);

struct CategoryUsage {
    std::uint64_t uses = 0;
    std::optional<CalendarDate> last_used;
};

struct LabelKind {
    std::string label;  // normalised
    CategoryKind kind;

    friend bool operator==(const LabelKind&, const LabelKind&) = default;
};

struct LabelKindHash {
    std::size_t operator()(const LabelKind& key) const noexcept;
};

using CategoryUsageByLabel = std::unordered_map<LabelKind, std::unordered_map<EntityId, CategoryUsage>, LabelKindHash>;

// Per (label, kind), the category used most, then last used latest (a date
// before none), then with the smallest id. A key without any category is absent.
[[nodiscard]] std::unordered_map<LabelKind, EntityId, LabelKindHash> best_category_per_label(
    CategoryUsageByLabel usage);

// ---- Scheduled payments

// From `position` on, a copy of the next revision of `rule_id`, the position
// moved past it; none once the list is exhausted.
[[nodiscard]] std::optional<RecurringRuleRevision> next_revision_of_rule(
    std::span<const RecurringRuleRevision> revisions, std::size_t& position, const EntityId& rule_id);

// Copies of the revisions of `rule_id`, in list order.
[[nodiscard]] std::vector<RecurringRuleRevision> rule_revisions(std::span<const RecurringRuleRevision> revisions,
                                                                const EntityId& rule_id);

// One occurrence of `rule` per date, in the order given; the dates are taken.
[[nodiscard]] std::vector<RecurringOccurrence> occurrences_on_dates(const RecurringRule& rule,
                                                                    std::vector<CalendarDate> dates);

// ---- Transaction editor

// The (category id, amount) of each split row, in row order, through the
// editor's `map_row` (which returns that pair or the message refusing the
// row); the first refusal is the result and the rows after it are not looked at.
template <typename Row, typename MapRow>
[[nodiscard]] std::expected<std::vector<std::pair<EntityId, Money>>, std::string> collect_split_rows(
    std::span<const Row> rows, MapRow&& map_row) {
    std::vector<std::pair<EntityId, Money>> pairs;
    pairs.reserve(rows.size());
    for (const Row& row : rows) {
        std::expected<std::pair<EntityId, Money>, std::string> mapped = map_row(row);
        if (!mapped) return std::unexpected(std::move(mapped.error()));
        pairs.push_back(std::move(*mapped));
    }
    return pairs;
}

// ---- Label matching

// The words of `text` between white space, in order, without those
// `keep_match_word` drops; slices of `text`.
[[nodiscard]] std::vector<std::string_view> meaningful_words(std::string_view text);

// ---- Financial assets

// The events dated on or before `date`, in list order.
[[nodiscard]] std::vector<const AssetEvent*> events_up_to(std::span<const AssetEvent> events, CalendarDate date);

// ---- Dates

// `months` (1 to 1200) calendar months later, the day lowered to the end of a
// shorter month; none for 0 or more than 1200 months or a date out of range.
[[nodiscard]] std::optional<CalendarDate> add_months_bounded(CalendarDate date, std::uint16_t months);

}  // namespace quillmoor::domain
