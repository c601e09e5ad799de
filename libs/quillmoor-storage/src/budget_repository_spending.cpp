#include "quillmoor/storage/budget_repository.hpp"

#include <cstdint>
#include <utility>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::budget_repository {
namespace {

using application::ApplicationError;
using domain::DomainError;

Result<domain::Money> decode_amount(const Row& row) {
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    auto currency = decode_currency_column(row, "currency_code");
    if (!currency) return fail(std::move(currency.error()));
    return domain::Money{*currency, *amount};
}

Result<CategorySpendingRow> decode_category_row(const Row& row) {
    auto day = decode_date_column(row, "transaction_date");
    if (!day) return fail(std::move(day.error()));
    auto category = decode_id_column(row, "category_id");
    if (!category) return fail(std::move(category.error()));
    auto amount = decode_amount(row);
    if (!amount) return fail(std::move(amount.error()));
    return CategorySpendingRow{*day, *category, std::move(*amount)};
}

Result<GroupSpendingRow> decode_group_split(const Row& row) {
    auto group = row.text("group_name");
    if (!group) return fail(repository_error(group.error()));
    auto amount = decode_amount(row);
    if (!amount) return fail(std::move(amount.error()));
    return GroupSpendingRow{std::move(*group), std::move(*amount)};
}

// One finished (group, currency) total, appended when it fits 64 bits.
Result<void> close_total(std::vector<GroupSpendingRow>& totals, GroupSpendingRow key, domain::int128 sum) {
    auto amount = domain::narrow_to_i64(sum);
    if (!amount) return fail(DomainError{DomainError::Kind::MoneyOverflow});
    key.amount.amount_minor = *amount;
    totals.push_back(std::move(key));
    return {};
}

}  // namespace

Result<std::vector<CategorySpendingRow>> category_spending(Executor executor, const domain::EntityId& household_id,
                                                           domain::CalendarDate first, domain::CalendarDate last) {
    const std::string household = household_id.to_string();
    const std::string from = stored_date_text(first);
    const std::string to = stored_date_text(last);
    return executor.run([&](Connection& connection) {
        return query_all(connection, CATEGORY_SPENDING_SQL, decode_category_row, household, from, to);
    });
}

Result<std::vector<GroupSpendingRow>> group_spending(Executor executor, const domain::EntityId& household_id,
                                                     domain::CalendarDate first, domain::CalendarDate last) {
    const std::string household = household_id.to_string();
    const std::string from = stored_date_text(first);
    const std::string to = stored_date_text(last);
    auto splits = executor.run([&](Connection& connection) {
        return query_all(connection, GROUP_SPENDING_SQL, decode_group_split, household, from, to);
    });
    if (!splits) return fail(std::move(splits.error()));

    // The rows come ordered by group and currency, so each total is one run of rows.
    std::vector<GroupSpendingRow> totals;
    domain::int128 sum = 0;
    for (std::size_t i = 0; i < splits->size(); ++i) {
        auto& split = (*splits)[i];
        if (i > 0) {
            auto& previous = (*splits)[i - 1];
            if (previous.group_name != split.group_name || previous.amount.currency != split.amount.currency) {
                auto closed = close_total(totals, std::move(previous), sum);
                if (!closed) return fail(std::move(closed.error()));
                sum = 0;
            }
        }
        sum += split.amount.amount_minor;  // cannot leave 128 bits: fewer than 2^63 rows of 64 bits
    }
    if (!splits->empty()) {
        auto closed = close_total(totals, std::move(splits->back()), sum);
        if (!closed) return fail(std::move(closed.error()));
    }
    return totals;
}

}  // namespace quillmoor::storage::budget_repository
