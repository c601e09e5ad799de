#include "quillmoor/application/balance_query.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::application {
namespace {

using domain::Currency;
using domain::DomainError;

struct EntryAmount {
    std::int64_t amount_minor = 0;
    std::string currency_code;
};

storage::Result<EntryAmount> decode_entry_amount(const storage::Row& row) {
    auto code = row.text("currency_code");
    if (!code) return fail(repository_error(code.error()));
    auto amount = row.int64("amount_minor");
    if (!amount) return fail(repository_error(amount.error()));
    return EntryAmount{*amount, std::move(*code)};
}

}  // namespace

Result<domain::Account> BalanceQuery::household_account(const domain::EntityId& account_id) const {
    return transaction_service::household_account(*database_, account_id);
}

Result<domain::Money> BalanceQuery::entry_amounts_until(const domain::EntityId& account_id,
                                                        domain::CalendarDate until) const {
    auto account = household_account(account_id);
    if (!account) return fail(std::move(account.error()));

    const std::string account_text = account->id().to_string();
    const std::string household_text = account->household_id().to_string();
    const std::string until_text = storage::stored_date_text(until);
    auto rows = storage::Executor{*database_}.run([&](storage::Connection& connection) {
        return storage::query_all(connection, balance_query::ENTRY_AMOUNTS_UNTIL_SQL, decode_entry_amount,
                                  account_text, household_text, until_text);
    });
    if (!rows) return fail(std::move(rows.error()));

    domain::int128 sum = 0;
    for (const auto& row : *rows) {
        auto currency = Currency::parse(row.currency_code);
        if (!currency) return fail(currency.error());
        if (*currency != account->currency()) return fail(ApplicationError::Kind::Repository);
        auto next = domain::checked_add<domain::int128>(sum, row.amount_minor);
        if (!next) return fail(DomainError{DomainError::Kind::MoneyOverflow});
        sum = *next;
    }
    auto total = domain::narrow_to_i64(sum);
    if (!total) return fail(DomainError{DomainError::Kind::MoneyOverflow});
    return domain::Money{account->currency(), *total};
}

}  // namespace quillmoor::application
