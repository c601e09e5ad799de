/*
 * Compares account balances with bank statements, records the statements that agree and later
 * finds those that no longer do. add_reconciliation runs reconciliation_check inside its atomic
 * write and inserts only a balanced statement dated after the latest one. reconciliation_gaps goes
 * through the recorded statements account by account and compares them with the entries as they
 * stand now.
 */
#include "quillmoor/application/reconciliation_service.hpp"

#include <span>
#include <utility>

#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/reconciliation_repository.hpp"

namespace quillmoor::application::reconciliation_service {

Result<ReconciliationCheck> reconciliation_check(const AccountBalanceSource& balances,
                                                 const domain::EntityId& account_id,
                                                 domain::CalendarDate statement_date,
                                                 const domain::Money& statement_balance, domain::CalendarDate today) {
    // A statement dated today is accepted; only later dates are refused.
    if (statement_date > today) {
        return fail(
            ApplicationError{ApplicationError::Kind::StatementDateInFuture, DateLimit{account_id, statement_date}});
    }
    auto account = balances.household_account(account_id);
    if (!account) return fail(std::move(account.error()));
    // Checked before the balance is computed, so a statement in the wrong currency is reported as
    // that and not as a difference.
    if (account->currency() != statement_balance.currency) {
        return fail(
            domain::DomainError::currency_mismatch(account->currency().code(), statement_balance.currency.code()));
    }
    auto computed = balances.entry_amounts_until(account_id, statement_date);
    if (!computed) return fail(std::move(computed.error()));
    // Statement minus computed: a statement of 10000 minor units against entries of 9500 gives
    // 500, and a negative result means the entries exceed the statement.
    auto difference = domain::Money::checked_sub(statement_balance, *computed);
    if (!difference) return fail(difference.error());
    // There is no tolerance: a single minor unit leaves the check unbalanced. That is still a
    // successful result here; add_reconciliation turns it into an error.
    const bool balanced = difference->amount_minor == 0;
    return ReconciliationCheck{
        .account_id = account_id,
        .statement_date = statement_date,
        .statement_balance = statement_balance,
        .computed_balance = std::move(*computed),
        .difference = std::move(*difference),
        .balanced = balanced,
    };
}

}  // namespace quillmoor::application::reconciliation_service

namespace quillmoor::application::reconciliation_service {

using Kind = ApplicationError::Kind;

Result<domain::AccountReconciliation> add_reconciliation(storage::Executor executor, const domain::EntityId& account_id,
                                                         domain::CalendarDate statement_date,
                                                         const domain::Money& statement_balance,
                                                         domain::CalendarDate today) {
    return executor.write_atomically([&](storage::Connection& connection) -> Result<domain::AccountReconciliation> {
        // The balances are read through the connection of this write, so the check and the insert
        // rest on the same state.
        const BalanceQuery balances(connection);
        auto check = reconciliation_check(balances, account_id, statement_date, statement_balance, today);
        if (!check) return fail(std::move(check.error()));
        if (!check->balanced) return fail(Kind::ReconciliationDifference);
        auto latest = storage::reconciliation_repository::latest_reconciliation(connection, account_id);
        if (!latest) return fail(std::move(latest.error()));
        // Comparing with the latest statement is enough, because a new one must be later than it.
        // After 31 March, another 31 March is a conflict, 28 February is out of order and 30 April
        // is accepted.
        if (*latest) {
            if ((*latest)->statement_date == statement_date) return fail(Kind::ReconciliationDateConflict);
            // The refusal names the last statement's date, which the new one must follow.
            if ((*latest)->statement_date > statement_date) {
                return fail(ApplicationError{Kind::ReconciliationDateOutOfOrder,
                                             DateLimit{account_id, (*latest)->statement_date}});
            }
        }
        domain::AccountReconciliation recorded{domain::EntityId::generate(), account_id, statement_date,
                                               statement_balance};
        if (auto inserted = storage::reconciliation_repository::insert_reconciliation(connection, recorded);
            !inserted) {
            return fail(std::move(inserted.error()));
        }
        return recorded;
    });
}

namespace {

// Checks one account's statements, which must be a non-empty run in date order, since the first
// and last elements are read without a test. Errors come back as a gap and not as a failed result,
// so one account that cannot be checked does not hide the others.
ReconciliationGap account_gap(storage::Connection& connection, const domain::EntityId& household,
                              std::span<const domain::AccountReconciliation> reconciliations) {
    // Used when the check could not be completed: the flag is true and the date is that of the
    // earliest statement.
    const ReconciliationGap failed{reconciliations.front().statement_date, true};
    // The last statement's date bounds the query, so one read serves all statements of the
    // account.
    auto rows = storage::net_worth_history::account_day_rows(connection, household, reconciliations.front().account_id,
                                                             reconciliations.back().statement_date);
    if (!rows) return failed;
    std::vector<domain::EntryAmount> entries;
    entries.reserve(rows->size());
    for (auto& row : *rows) entries.push_back({row.date, domain::Money{std::move(row.currency), row.amount}});
    auto mismatch = domain::match_sorted_records(reconciliations, entries);
    if (!mismatch) return failed;
    // No mismatch gives a default gap; otherwise the date of the statement that does not match is
    // reported, with the flag false.
    if (!*mismatch) return {};
    return ReconciliationGap{(*mismatch)->statement_date, false};
}

}  // namespace

// The map has an entry for each account with a recorded statement, including those where
// everything matches; accounts without statements are absent.
Result<std::unordered_map<domain::EntityId, ReconciliationGap>> reconciliation_gaps(
    storage::Executor executor, const domain::EntityId& household_id) {
    using Gaps = std::unordered_map<domain::EntityId, ReconciliationGap>;
    return executor.read_consistently([&](storage::Connection& connection) -> Result<Gaps> {
        auto all = storage::reconciliation_repository::list_reconciliations(connection, household_id);
        if (!all) return fail(std::move(all.error()));
        Gaps gaps;
        // The list comes grouped by account, each account's statements in date order.
        const std::span<const domain::AccountReconciliation> rows(*all);
        // Cuts the list into one run per account. For rows A, A, B the first pass takes offset 0
        // and length 2, the second offset 2 and length 1.
        for (std::size_t first = 0; first < rows.size();) {
            std::size_t end = first;
            while (end < rows.size() && rows[end].account_id == rows[first].account_id) ++end;
            // emplace keeps an existing entry, so if an account came in two separate runs, the
            // result of the second would be lost.
            gaps.emplace(rows[first].account_id,
                         account_gap(connection, household_id, rows.subspan(first, end - first)));
            first = end;
        }
        return gaps;
    });
}

}  // namespace quillmoor::application::reconciliation_service
