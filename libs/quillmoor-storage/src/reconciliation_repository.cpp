/*
 * Stores and reads account statement reconciliations in SQL. Both reads pass their rows through
 * one decoder, so a listed reconciliation and the latest one are built under the same checks. Each
 * operation runs a single statement on the connection lent by the executor and hands back either
 * the value or the first error met.
 */
#include "quillmoor/storage/reconciliation_repository.hpp"

#include <string>
#include <utility>

#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::reconciliation_repository {

using application::ApplicationError;

// Reads the five columns by name, then parses them, and stops at the first failure. Both SELECTs
// below must keep yielding these names: a renamed column breaks the decoding at run time, not at
// compile time.
Result<domain::AccountReconciliation> reconciliation_from_row(const Row& row) {
    auto id = row.text("id");
    if (!id) return fail(repository_error(id.error()));
    auto account_id = row.text("account_id");
    if (!account_id) return fail(repository_error(account_id.error()));
    auto date_text = row.text("statement_date");
    if (!date_text) return fail(repository_error(date_text.error()));
    auto balance = row.int64("statement_balance_minor");
    if (!balance) return fail(repository_error(balance.error()));
    auto code = row.text("currency");
    if (!code) return fail(repository_error(code.error()));
    auto parsed_id = parse_entity_id(std::move(*id));
    if (!parsed_id) return fail(std::move(parsed_id.error()));
    auto parsed_account = parse_entity_id(std::move(*account_id));
    if (!parsed_account) return fail(std::move(parsed_account.error()));
    const auto date = domain::CalendarDate::parse_iso(*date_text);
    // The failed date parse is reported as a plain Repository error, while a refused currency code
    // passes its own error on.
    if (!date) return fail(ApplicationError::Kind::Repository);
    auto currency = domain::Currency::parse(*code);
    if (!currency) return fail(currency.error());
    return domain::AccountReconciliation{*parsed_id, *parsed_account, *date,
                                         domain::Money{std::move(*currency), *balance}};
}

// A reconciliation row holds no household, so the filter goes through the join with accounts.
// Sorting by account, date and then id keeps the order stable when one account has two
// reconciliations on the same day.
Result<std::vector<domain::AccountReconciliation>> list_reconciliations(Executor executor,
                                                                        const domain::EntityId& household_id) {
    const std::string household = household_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_all(connection,
                         "SELECT r.id, r.account_id, r.statement_date, r.statement_balance_minor, r.currency "
                         "FROM account_reconciliations r JOIN accounts a ON a.id = r.account_id "
                         "WHERE a.household_id = ?1 ORDER BY r.account_id, r.statement_date, r.id",
                         reconciliation_from_row, household);
    });
}

// With two reconciliations on the latest date the greater id wins, so repeated calls agree. An
// account without reconciliations gives an empty optional, not an error.
Result<std::optional<domain::AccountReconciliation>> latest_reconciliation(Executor executor,
                                                                           const domain::EntityId& account_id) {
    const std::string account = account_id.to_string();
    return executor.run([&](Connection& connection) {
        return query_optional(connection,
                              "SELECT id, account_id, statement_date, statement_balance_minor, currency "
                              "FROM account_reconciliations WHERE account_id = ?1 "
                              "ORDER BY statement_date DESC, id DESC LIMIT 1",
                              reconciliation_from_row, account);
    });
}

// A plain INSERT: a row the schema refuses comes back as an error and replaces nothing.
Result<void> insert_reconciliation(Executor executor, const domain::AccountReconciliation& reconciliation) {
    // The return type is spelled out because the two returns, a failure and an empty success, give
    // the compiler no common type to deduce.
    return executor.run([&](Connection& connection) -> Result<void> {
        auto changed = execute(connection,
                               "INSERT INTO account_reconciliations (id, account_id, statement_date, "
                               "statement_balance_minor, currency) VALUES (?1, ?2, ?3, ?4, ?5)",
                               reconciliation.id.to_string(), reconciliation.account_id.to_string(),
                               reconciliation.statement_date.to_iso(), reconciliation.statement_balance.amount_minor,
                               reconciliation.statement_balance.currency.code());
        if (!changed) return fail(std::move(changed.error()));
        return {};
    });
}

}  // namespace quillmoor::storage::reconciliation_repository
